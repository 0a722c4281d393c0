#include "reports/core/VatRegisterCheck.h"

#include <functional>
#include <gtest/gtest.h>

using namespace kilostan::reports;

namespace {

VatTrip trip(QDate date, const char* route, int start, int end, const char* surname = "Kowalski",
             const char* firstName = "Jan") {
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
    for (int i = 1; i <= 14; ++i)
        many << QString("Przejazd nr %1: brak nazwiska kierowcy").arg(i);
    const QString shortened = vatPrintQuestion(many);
    EXPECT_TRUE(shortened.contains("Przejazd nr 10:"));
    EXPECT_FALSE(shortened.contains("Przejazd nr 11:"));
    EXPECT_TRUE(shortened.contains("oraz 4 dalszych uwag"));
    EXPECT_TRUE(shortened.endsWith("Czy mimo to drukować ewidencję?"));
}

} // namespace
