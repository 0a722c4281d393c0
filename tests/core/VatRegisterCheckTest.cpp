/*
 * Compares the Polish messages of the VAT mileage-register checks with exact expected text. Most
 * tests start from a correct month of four trips or a correct owner record, spoil a copy for one
 * case and compare the whole list of findings, so that a surplus message fails a case just as a
 * missing one does. The trip checks, the owner's data, the tax number and the link to the trip
 * before the period are tried one by one, then together through vatCheckFindings, which joins them
 * in a fixed order.
 */
#include "reports/core/VatRegisterCheck.h"
#include "reference/core/Nip.h"

#include <functional>
#include <gtest/gtest.h>

using namespace kilostan::reports;

namespace {

// The kilometres are worked out as end - start, so a trip agrees with its readings until a case
// overwrites one of them: 11000 to 11130 gives 130. A trip without a driver needs empty strings
// passed for both names, since the defaults fill them in.
VatTrip trip(QDate date, const char* route, int start, int end, const char* surname = "Kowalski",
             const char* firstName = "Jan") {
    // The values go in by position; the two readings stand side by side with the same type, so
    // swapping them here would still compile.
    return {date,
            QString::fromUtf8(route),
            end - start,
            start,
            end,
            QString::fromUtf8(surname),
            QString::fromUtf8(firstName)};
}

// March 2016 of one car, every entry as it should be.
QList<VatTrip> cleanMonth() {
    // Each start reading repeats the end reading before it (11130, 11260, 11360). Two trips share
    // 15 March, so equal dates must count as being in order. The cases reach trips by index from
    // 0, while the messages number them from 1.
    return {trip({2016, 3, 1}, "Warszawa - Łódź", 11000, 11130),
            trip({2016, 3, 2}, "Łódź - Warszawa", 11130, 11260),
            trip({2016, 3, 15}, "Warszawa - Radom", 11260, 11360),
            trip({2016, 3, 15}, "Radom - Warszawa", 11360, 11460)};
}

TEST(VatRegisterCheck, FindsEveryEntryThatWouldNotStandAndNothingElse) {
    const struct {
        const char* what;
        std::function<void(QList<VatTrip>&)> spoil;
        QStringList findings;
    } cases[] = {
        {"clean", [](QList<VatTrip>&) {}, {}},
        {"a broken chain and a trip without driver",
         [](QList<VatTrip>& trips) {
             // Both later trips move up by 20 km, so only the link from trip 2 to trip 3 breaks
             // (11260 against 11280). Moving trip 3 alone would break its link to trip 4 too and
             // add a second finding.
             trips[2] = trip({2016, 3, 15}, "Warszawa - Radom", 11280, 11380);
             trips[3] = trip({2016, 3, 15}, "Radom - Warszawa", 11380, 11480, "", "");
         },
         {"Przejazd nr 3 z 15.03.2016 (Warszawa - Radom): stan licznika początkowy 11280 km nie jest równy "
          "stanowi licznika końcowemu poprzedniego przejazdu (11260 km)",
          "Przejazd nr 4 z 15.03.2016 (Radom - Warszawa): brak imienia i nazwiska kierowcy"}},
        {"kilometres beside the readings",
         [](QList<VatTrip>& trips) { trips[1].kilometres = 120; },
         {"Przejazd nr 2 z 02.03.2016 (Łódź - Warszawa): liczba kilometrów 120 km różni się od różnicy "
          "stanów licznika (11260 - 11130 = 130 km)"}},
        {"half a driver's name, no route",
         [](QList<VatTrip>& trips) {
             // A name of one space counts as missing. The cleared route brings no finding of its
             // own: it only drops the bracketed route from the message about trip 1.
             trips[0].firstName = " ";
             trips[0].route.clear();
             trips[1].surname.clear();
         },
         {"Przejazd nr 1 z 01.03.2016: brak imienia kierowcy",
          "Przejazd nr 2 z 02.03.2016 (Łódź - Warszawa): brak nazwiska kierowcy"}},
        {"a date out of order",
         [](QList<VatTrip>& trips) { trips[2].date = QDate(2016, 3, 1); },
         {"Przejazd nr 3 z 01.03.2016 (Warszawa - Radom): data wcześniejsza niż data poprzedniego "
          "przejazdu (02.03.2016)"}},
        {"readings never entered are not guessed at",
         [](QList<VatTrip>& trips) {
             // Without its readings trip 2 can be compared neither with its own kilometres nor
             // with trips 1 and 3. No finding may come of that; reading the gaps as 0 would
             // produce several.
             trips[1].startReading.reset();
             trips[1].endReading.reset();
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<VatTrip> trips = cleanMonth();
        c.spoil(trips);
        EXPECT_EQ(vatRegisterFindings(trips), c.findings);
    }
}

// No trips and no findings are different things: an empty register yields one finding, while an
// empty list of findings is turned by vatCheckLines into one line saying that there are no errors.
// Findings that exist pass through vatCheckLines unchanged.
TEST(VatRegisterCheck, APeriodWithoutTripsIsAFindingAndACleanRegisterSaysSo) {
    const QStringList empty = vatRegisterFindings({});
    ASSERT_EQ(empty.size(), 1);
    EXPECT_TRUE(empty[0].contains("nie ma przejazdów"));
    EXPECT_EQ(vatCheckLines(empty), empty);
    EXPECT_EQ(vatCheckLines(vatRegisterFindings(cleanMonth())), QStringList{"Ewidencja nie zawiera błędów"});
}

} // namespace

namespace {

TEST(VatRegisterCheck, TheQuestionBeforePrintingNamesTheFindingsAndAShortenedLongList) {
    const QString two = vatPrintQuestion({"Przejazd nr 1: a", "Przejazd nr 2: b"});
    EXPECT_EQ(
        two, "Sprawdzenie ewidencji przebiegu pojazdu dla celów VAT:\n\n- Przejazd nr 1: a\n- Przejazd nr 2: "
             "b\n\nCzy mimo to drukować ewidencję?");
    QStringList many;
    // Fourteen findings exceed the ten that are listed: numbers 1 to 10 stay and the remaining 14
    // - 10 = 4 are only counted. The closing question must survive the shortening.
    for (int i = 1; i <= 14; ++i)
        many << QString("Przejazd nr %1: brak nazwiska kierowcy").arg(i);
    const QString shortened = vatPrintQuestion(many);
    EXPECT_TRUE(shortened.contains("Przejazd nr 10:"));
    EXPECT_FALSE(shortened.contains("Przejazd nr 11:"));
    EXPECT_TRUE(shortened.contains("oraz 4 dalszych uwag"));
    EXPECT_TRUE(shortened.endsWith("Czy mimo to drukować ewidencję?"));
}

} // namespace

namespace {

OwnerFields fullOwner() {
    return {"AUTO-TRANS", "Kowalski", "Jan", "Radom, ul. Długa 1", "123-456-32-18"};
}

TEST(VatRegisterCheck, NamesEveryMissingPieceOfTheTaxpayersDataAndAWrongNip) {
    // The %1 is left open for the list of missing pieces, which follows a fixed order: surname,
    // first name, short firm name, address, NIP. All the gaps share one message instead of getting
    // one each.
    const QString missing =
        "Dane podatnika (okno \"WŁAŚCICIEL\"): brak - %1; wiersz podatnika ewidencji będzie pusty";
    const struct {
        const char* what;
        std::function<void(OwnerFields&)> spoil;
        QStringList findings;
    } cases[] = {
        {"complete", [](OwnerFields&) {}, {}},
        {"no owner record at all",
         [](OwnerFields& o) { o = {}; },
         {missing.arg("nazwisko, imię, skrócona nazwa firmy, adres firmy, NIP")}},
        {"blank name and address",
         [](OwnerFields& o) { o.surname = " ", o.address.clear(); },
         {missing.arg("nazwisko, adres firmy")}},
        {"a NIP with a wrong check digit",
         [](OwnerFields& o) { o.nip = "123-456-32-17"; },
         {"Dane podatnika (okno \"WŁAŚCICIEL\"): NIP 123-456-32-17 ma błędną cyfrę kontrolną"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerFields owner = fullOwner();
        c.spoil(owner);
        EXPECT_EQ(ownerFindings(owner), c.findings);
    }
}

// The first nine digits are weighted by 6, 5, 7, 2, 3, 4, 5, 6, 7 and the sum is taken modulo 11:
// 123456321 gives 118, remainder 8, so 1234563218 is right and a final 7 is not. Spaces and
// hyphens are skipped but letters are not, and the message quotes the number as typed. An empty
// number has no fault here, because ownerFindings reports it as missing.
TEST(VatRegisterCheck, ANipIsTenDigitsWithTheCheckDigitOfTheFirstNine) {
    const struct {
        const char* nip;
        const char* fault;
    } cases[] = {
        {"1234563218", ""},
        {"123-456-32-18", ""},
        {" 123 456 32 18 ", ""},
        {"5260250274", ""},
        {"1234563217", "NIP 1234563217 ma błędną cyfrę kontrolną"},
        // The first nine give 10 mod 11: no check digit can match, no such NIP is issued.
        {"1234567890", "NIP 1234567890 ma błędną cyfrę kontrolną"},
        {"123456321", "NIP 123456321 nie składa się z 10 cyfr"},
        {"12345632189", "NIP 12345632189 nie składa się z 10 cyfr"},
        {"PL1234563218", "NIP PL1234563218 nie składa się z 10 cyfr"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kilostan::ref::nipFault(c.nip), QString::fromUtf8(c.fault)) << c.nip;
}

TEST(VatRegisterCheck, TheFirstTripMustStartWhereTheVehiclesPreviousTripEnded) {
    const VatTrip february = trip({2016, 2, 27}, "Kielce - Warszawa", 10800, 11000);
    // The %1 stands for the earlier trip's end reading; the 11000 km is where the clean month
    // starts.
    const QString broken = "Przejazd nr 1 z 01.03.2016 (Warszawa - Łódź): stan licznika początkowy 11000 km "
                           "nie jest równy stanowi licznika końcowemu ostatniego przejazdu przed okresem, "
                           "z 27.02.2016 (Kielce - Warszawa) (%1 km)";
    const struct {
        const char* what;
        std::optional<VatTrip> before;
        QStringList findings;
    } cases[] = {
        {"follows on", february, {}},
        {"the first trip of all", std::nullopt, {}},
        {"February ended elsewhere",
         trip({2016, 2, 27}, "Kielce - Warszawa", 10800, 10950),
         {broken.arg(10950)}},
        {"an end reading never entered",
         VatTrip{QDate(2016, 2, 27), "Kielce - Warszawa", 150, 10800, {}, "A", "B"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(chainFromBefore(cleanMonth(), c.before), c.findings);
        // Owner and month are both faultless here, so whatever the combined check returns must
        // come from the chain alone.
        EXPECT_EQ(vatCheckFindings(fullOwner(), c.before, cleanMonth()), c.findings)
            << "a clean month besides";
    }
    // An empty period has no first trip to compare; vatRegisterFindings is the one that reports
    // the lack of trips.
    EXPECT_TRUE(chainFromBefore({}, february).isEmpty());
}

TEST(VatRegisterCheck, OwnerDataComeFirstThenTheChainThenTheTrips) {
    QList<VatTrip> trips = cleanMonth();
    // One fault for each check: trip 4 loses its surname, the owner loses the NIP, and the
    // February trip ends at 10900 instead of 11000. The size is asserted first because the lines
    // after it index three findings.
    trips[3].surname.clear();
    OwnerFields owner = fullOwner();
    owner.nip.clear();
    const QStringList findings =
        vatCheckFindings(owner, trip({2016, 2, 27}, "Kielce - Warszawa", 10800, 10900), trips);
    ASSERT_EQ(findings.size(), 3) << findings.join('|').toStdString();
    EXPECT_TRUE(findings[0].startsWith("Dane podatnika"));
    EXPECT_TRUE(findings[1].contains("przed okresem"));
    EXPECT_TRUE(findings[2].startsWith("Przejazd nr 4"));
}

} // namespace
