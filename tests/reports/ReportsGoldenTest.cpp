/*
 * Lays out the four printed reports over one set of test data and checks the pages in two ways:
 * whole pages against a named golden, and single texts looked up in the list that textsOf makes of
 * them. A test fills in a PrintRequest, passes it to a report's layOut and hands the result to
 * expectPages or textsOf. Month 0 asks for the whole year. The VAT register differs from the other
 * three: its layOut also takes an owner line and gives nothing when the period has no trips, so
 * its result is dereferenced before use.
 */
#include "ReportData.h"

#include "reports/TWydruk_Ewidencja.h"
#include "reports/TWydruk_EwidencjaPrzebieguDlaVat.h"
#include "reports/TWydruk_Koszty.h"
#include "reports/TWydruk_Rachunkow.h"
#include "reports/core/PrintRequest.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace kilostan;
using reports::PrintRequest;

namespace {

// GoogleTest builds a new fixture for each test, so rows that one test writes through data go into
// that test's own ReportData object.
struct ReportsGoldenTest : ::testing::Test {
    test::ReportData data;
    // A reference into data, so data has to stay declared above it: members are initialised in the
    // order of their declaration.
    db::Engine& engine = data.app.env.engine;

    // Static, so that the lambda without captures in MileageRegister can call it too. Fields not
    // set here keep the defaults of PrintRequest; a test that wants hidden vehicle data or the
    // larger font changes its own copy.
    static PrintRequest request(int year, int month) {
        PrintRequest request;
        request.vehicleNumber = test::ReportData::kVehicle;
        request.year = year;
        request.month = month;
        return request;
    }
};

// One report object lays out all the requests in turn, so anything left over from an earlier
// layOut would show up as a difference in a later golden.
TEST_F(ReportsGoldenTest, MileageRegister) {
    reports::TWydruk_Ewidencja report(engine);
    const struct {
        const char* golden;
        PrintRequest request;
    } cases[] = {
        {"ewidencja_marzec_2016", request(2016, 3)},
        {"ewidencja_wszystko_2016", request(2016, 0)},
        {"ewidencja_pusty_kwiecien_2016", request(2016, 4)},
        {"ewidencja_schowaj_dane_wieksza_czcionka",
         [] {
             // Both options are switched on in the same request, so this one golden covers them
             // together.
             PrintRequest r = request(2016, 2);
             r.hideVehicleData = true;
             r.enlargedFont = true;
             return r;
         }()},
    };
    for (const auto& c : cases) {
        // Names the golden in the failure message; without it a failure inside the loop would not
        // say which case it belongs to.
        SCOPED_TRACE(c.golden);
        test::expectPages(report.layOut(c.request), c.golden);
    }
}

TEST_F(ReportsGoldenTest, MileageRegisterReadsRight) {
    reports::TWydruk_Ewidencja report(engine);
    const report::Pages march = report.layOut(request(2016, 3));
    // The month is padded to two digits in the name: month 3 becomes 03.
    EXPECT_EQ(march.name, "Przebieg_Pojazdu_Ewidencja_2016_03");
    // contains and count on a QStringList compare whole entries, so "500" is found only where a
    // printed item is exactly that and not as a part of "10 500".
    const QStringList texts = test::textsOf(march);
    for (const char* text :
         {"Jan Kowalski", "Za miesiąc Marzec 2016r.", "WA 12345", "1896 cm3", "01.03.2016", "Warszawa - Łódź",
          "500", "0,9000", "450,00", "1\u00A0000", "900,00", "Strona :1"})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_FALSE(texts.contains("Kraków - Tarnów"));  // another vehicle's trip
    EXPECT_FALSE(texts.contains("Radom - Warszawa")); // February's

    const QStringList year = test::textsOf(report.layOut(request(2016, 0)));
    EXPECT_TRUE(year.contains("Za miesiąc Wszystko 2016r."));
    // Unlike contains, filter also finds the route inside a longer text; the size of 1 demands
    // that exactly one printed item holds it.
    EXPECT_EQ(year.filter("Warszawa - Gdańsk").size(), 1);
    EXPECT_TRUE(year.contains("2\u00A0250")); // 750 + 250 + 250 + 500 + 500 km
    // The first three trips make 1 250 km at 0,8000, which is 1 000,00; March adds 1 000 km at
    // 0,9000, which is 900,00.
    EXPECT_TRUE(year.contains("1\u00A0900,00"));
    // The total row adds kilometres and values; no rate is a total: the last trip's is not repeated.
    EXPECT_EQ(year.count("0,8000"), 3);
    EXPECT_EQ(year.count("0,9000"), 2);

    // The lambda is called on the spot, so the changed request stays local to it.
    const QStringList hidden = test::textsOf([&] {
        PrintRequest r = request(2016, 3);
        r.hideVehicleData = true;
        return report.layOut(r);
    }());
    EXPECT_FALSE(hidden.contains("Numer rejestracyjny pojazdu:"));
    EXPECT_FALSE(hidden.contains("WA 12345"));
    EXPECT_TRUE(hidden.contains("1896 cm3")); // the engine capacity stays
}

// For the mileage register and the expenses a month without entries is still a printout, with
// headings and a total row; the VAT register gives no pages at all in that case.
TEST_F(ReportsGoldenTest, EmptyMonthPrintsHeadingsAndZeroSums) {
    reports::TWydruk_Ewidencja mileage(engine);
    const QStringList texts = test::textsOf(mileage.layOut(request(2016, 4)));
    EXPECT_TRUE(texts.contains("Ewidencja przebiegu pojazdu"));
    EXPECT_TRUE(texts.contains("Razem"));
    // Since whole entries are counted, "0" does not match "0,00". One of each means that only the
    // total row prints a zero.
    EXPECT_EQ(texts.count("0"), 1);    // kilometres
    EXPECT_EQ(texts.count("0,00"), 1); // value
    reports::TWydruk_Koszty costs(engine);
    const QStringList costTexts = test::textsOf(costs.layOut(request(2016, 4)));
    EXPECT_TRUE(costTexts.contains("RAZEM"));
    EXPECT_TRUE(costTexts.contains("0,00"));
}

TEST_F(ReportsGoldenTest, StatementOfExpenses) {
    reports::TWydruk_Koszty report(engine);
    test::expectPages(report.layOut(request(2016, 3)), "koszty_marzec_2016");
    // The copy keeps month 0, so this golden covers the whole year and the hidden vehicle data at
    // once.
    PrintRequest hidden = request(2016, 0);
    hidden.hideVehicleData = true;
    test::expectPages(report.layOut(hidden), "koszty_wszystko_schowaj_dane");
    // The February amounts can be checked by hand: 450,50 + 249,50 = 700,00.
    const QStringList texts = test::textsOf(report.layOut(request(2016, 2)));
    for (const char* text : {"FV 12/2016", "FV 20/2016", "450,50", "249,50", "700,00", "Skoda Octavia"})
        EXPECT_TRUE(texts.contains(text)) << text;
}

TEST_F(ReportsGoldenTest, StatementOfBills) {
    reports::TWydruk_Rachunkow report(engine);
    test::expectPages(report.layOut(request(2016, 3)), "rachunki_marzec_2016");
    const QStringList march = test::textsOf(report.layOut(request(2016, 3)));
    // A QString and not a char literal, so that "1" + nbsp joins text instead of doing pointer
    // arithmetic.
    const QString nbsp(QChar(0x00A0));
    // The amounts without a thousands part are wrapped in QString because a braced list in a
    // range-for needs elements of one type. Among the figures, 300,00 + 1 200,00 = 1 500,00.
    for (const QString& amount : {QString("300,00"), "1" + nbsp + "200,00", "1" + nbsp + "500,00",
                                  "1" + nbsp + "900,00", "1" + nbsp + "000,00", QString("500,00")})
        EXPECT_TRUE(march.contains(amount)) << amount.toStdString();
    // The two spaces before the bracket are part of the printed text; the comparison is exact, so
    // they must stay.
    EXPECT_TRUE(march.contains("Razem wydatki za aktualny miesiąc  (Marzec 2016r.)"));
    EXPECT_TRUE(
        march.contains("Kwota wydatków do zaliczenia w ciężar kosztów aktualnego miesiąca (m-c Marzec)"));

    // The whole year: every bill and the year's sum, all six computed amounts 0.
    test::expectPages(report.layOut(request(2016, 0)), "rachunki_wszystko_2016");
    const QStringList year = test::textsOf(report.layOut(request(2016, 0)));
    EXPECT_EQ(year.count("0,00"), 6);
    // Either spelling of the year's sum is accepted, with or without the no-break space.
    EXPECT_TRUE(year.contains("1" + nbsp + "500,00") || year.contains("1500,00"));
}

// From 2019 a private car's costs are booked at 20 %, no longer up to the value of its trips: the
// statement shows both; for 2016 it stays as it was, whatever the vehicle's status.
TEST_F(ReportsGoldenTest, StatementOfBillsShowsTheCostsUnderTheLawInForceFrom2019) {
    // Has to come before the layouts below, which print this car's data. The 2016 checks at the
    // end run with it present as well.
    data.addPrivateCar2026();
    reports::TWydruk_Rachunkow report(engine);
    test::expectPages(report.layOut(request(2026, 3)), "rachunki_2026_samochod_prywatny");
    const QStringList march = test::textsOf(report.layOut(request(2026, 3)));
    // Kept in one variable because the same full text must be present for 2026 and absent for
    // 2016.
    const QString law = "Koszty do odliczenia wg art. 23 ust. 1 pkt 46a ustawy o PIT (20 %)";
    EXPECT_TRUE(march.contains(law));
    EXPECT_EQ(march.count("445,00"), 3); // the trips' value, the limit and the amount to book
    EXPECT_TRUE(march.contains("246,91"));

    const QStringList year = test::textsOf(report.layOut(request(2026, 0)));
    EXPECT_TRUE(year.contains(law));
    EXPECT_TRUE(year.contains("246,91"));

    // The same golden as in StatementOfBills, where the private car was not added: its data must
    // not change anything in the 2016 printout.
    test::expectPages(report.layOut(request(2016, 3)), "rachunki_marzec_2016");
    EXPECT_FALSE(test::textsOf(report.layOut(request(2016, 3))).contains(law));
}

TEST_F(ReportsGoldenTest, VatRegisterTakesItsFiguresFromThePrintedTrips) {
    reports::TWydruk_EwidencjaPrzebieguDlaVat report(engine);
    const QString owner = "KOWALSKI TRANS Kowalski Jan ul. Polna 5, Warszawa Nip:123-456-78-90";
    const auto february = report.layOut(request(2016, 2), owner);
    // Stops the test here if nothing was laid out, since the next lines dereference the result.
    ASSERT_TRUE(february);
    test::expectPages(*february, "vat_luty_2016");
    // The last day is 29 because 2016 is a leap year, and the readings agree with the distance: 10
    // 500 - 10 000 = 500.
    const QStringList texts = test::textsOf(*february);
    for (const char* text : {"Nr rejestracyjny pojazdu:", "EWIDENCJA PRZEBIEGU POJAZDU DLA CELÓW VAT", "29",
                             "10\u00A0000", "10\u00A0500", "500", "Strona   1"})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_FALSE(texts.contains("Nr rejestracyjnt pojazdu:"));

    // March: opening and closing readings, kilometres and end day of March's trips only.
    const QStringList march = test::textsOf(*report.layOut(request(2016, 3), owner));
    // March opens where February closed, at 10 500, and its 1 000 km lead to 11 500.
    EXPECT_EQ(march.count("10\u00A0500"), 3); // title, opening line and the first trip's reading
    EXPECT_EQ(march.count("11\u00A0500"), 3); // title, footer and the last trip's reading
    EXPECT_EQ(march.count("1\u00A0000"), 2);  // kilometres in the title and the sum
    EXPECT_TRUE(march.contains("31"));

    EXPECT_FALSE(report.layOut(request(2016, 4), owner)); // no trips: no printout

    // The whole year: from January's first reading to March's last, all 2 250 km, not the first
    // trip's month total of 750.
    const QList<report::PageItem> year = report.layOut(request(2016, 0), owner)->pages[0].items;
    // Looks for the first item whose text equals the caption and returns the text standing skip
    // places later, so it depends on the order in which the report emits its items. A caption that
    // is not found gives an empty string, which fails the comparison.
    const auto after = [&year](const QString& caption, int skip = 1) {
        // The bound includes skip, so the look-ahead cannot run past the last item.
        for (int i = 0; i + skip < year.size(); ++i)
            if (year[i].text == caption)
                return year[i + skip].text;
        return QString();
    };
    EXPECT_EQ(after("na dzień rozpoczęcia prow. ewid:"), "9\u00A0000");
    EXPECT_EQ(after("Dzień zakończenia prowadzenia ewidencji:"), "31");
    EXPECT_EQ(after("na dzień zakończenia prow. ewid.:"), "11\u00A0500");
    // The value stands two items after its caption here. It is the sum of the trips, 750 + 250 +
    // 250 + 500 + 500, and not the difference of the readings, which would be 11 500 - 9 000 = 2
    // 500.
    EXPECT_EQ(after("Liczba przejechanych kilometrów", 2), "2\u00A0250");
    // This caption and the next differ only in the trailing space. It alone tells the opening
    // reading from the closing one, so it must not be trimmed.
    EXPECT_EQ(after("Stan licznika "), "9\u00A0000");
    EXPECT_EQ(after("Stan licznika"), "11\u00A0500");
}

TEST_F(ReportsGoldenTest, VatRegisterEndDayFollowsTheCalendar) {
    test::ReportData& d = data;
    // Gives February 2015 a trip; without one there would be no printout to take the day from. The
    // 2016 trips must remain beside it, as the first check reads February 2016.
    d.writeTrips(test::ReportData::kVehicle, {{{2015, 2, 10}, "A - B", "C", 100, 150, 0.5}});
    reports::TWydruk_EwidencjaPrzebieguDlaVat report(engine);
    // Returns the items of the first page, not the day itself; dayOf picks the day out of them.
    // The result is dereferenced directly, so the month asked for must have trips.
    const auto endDay = [&](int year, int month) {
        return report.layOut(request(year, month), {})->pages[0].items;
    };
    // Returns the item right after the caption. Writing i + 1 < size() also keeps the loop from
    // running on an empty list.
    const auto dayOf = [](const QList<report::PageItem>& items) {
        for (int i = 0; i + 1 < items.size(); ++i)
            if (items[i].text == "Dzień zakończenia prowadzenia ewidencji:")
                return items[i + 1].text;
        return QString();
    };
    EXPECT_EQ(dayOf(endDay(2016, 2)), "29");
    EXPECT_EQ(dayOf(endDay(2015, 2)), "28");
}

// Texts as long as their fields take stay in their columns: a long route, purpose, name or
// document number goes on over further lines of its row, never across the next column.
TEST_F(ReportsGoldenTest, LongTextsStayInTheirColumns) {
    // The long rows must be written before the layouts; October 2016 is the month all four
    // printouts below ask for.
    data.addLongTexts();
    const PrintRequest october = request(2016, 10);
    test::expectPages(reports::TWydruk_Ewidencja(engine).layOut(october), "ewidencja_dlugie_teksty");
    test::expectPages(reports::TWydruk_Koszty(engine).layOut(october), "koszty_dlugie_teksty");
    test::expectPages(reports::TWydruk_Rachunkow(engine).layOut(october), "rachunki_dlugie_teksty");
    // The owner line as long as its five fields take: it goes on over a second line.
    const QString owner = "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE Kowalska-Wiśniewska-Grzegorz Maria Magdalena "
                          "Anna ul. Generała Władysława Andersa 100 lok. 15, 00-950 Warszawa-Śródmieście, "
                          "woj. mazowieckie Nip:123-456-78-90";
    test::expectPages(*reports::TWydruk_EwidencjaPrzebieguDlaVat(engine).layOut(october, owner),
                      "vat_dlugie_teksty");

    // Besides the golden, two texts must each come out as one unbroken item. The first has 40
    // characters and ends inside a word in the data.
    const QStringList texts = test::textsOf(reports::TWydruk_Ewidencja(engine).layOut(october));
    for (const char* whole : {"Przedsiębiorstwo Handlowo-Usługowe Kowal", "Za miesiąc Październik 2016r."})
        EXPECT_TRUE(texts.contains(whole)) << whole;
}

// A month of 45 trips or bills fills more than a page: every page has the column headings and its
// number at the top right, the title only the first; the VAT register's footer is on every page.
TEST_F(ReportsGoldenTest, EveryPageHasHeadingsAndItsNumber) {
    QList<test::ReportData::Trip> trips;
    // November has 30 days, so i % 30 runs through days 1 to 30 and then 1 to 15 again. Each trip
    // is 100 km and starts at the reading where the one before it ended: 30 000 to 30 100 first,
    // 34 400 to 34 500 last.
    for (int i = 0; i < 45; ++i)
        trips.append({{2016, 11, 1 + i % 30},
                      "Warszawa - Radom",
                      "Dostawa towaru",
                      30000 + 100 * i,
                      30100 + 100 * i,
                      0.8358});
    data.writeTrips(test::ReportData::kVehicle, trips);
    QList<test::ReportData::Bill> bills;
    for (int i = 0; i < 45; ++i)
        bills.append({{2016, 11, 1 + i % 30}, "FV 1/11/2016", "Paliwo", 100, 4500, ""});
    data.writeBills(bills);
    const PrintRequest november = request(2016, 11);
    // The pages are laid out while this table is being filled, so the trips and bills have to be
    // written before it. pageNumber is a QString so that arg can put the page number in place of
    // %1.
    const struct {
        const char* name;
        report::Pages pages;
        const char* title;
        const char* heading;
        QString pageNumber;
    } cases[] = {
        {"ewidencja", reports::TWydruk_Ewidencja(engine).layOut(november), "Ewidencja przebiegu pojazdu",
         "OPIS TRASY WYJAZDU", "Strona :%1"},
        {"koszty", reports::TWydruk_Koszty(engine).layOut(november), "Zestawienie poniesionych wydatków",
         "RODZAJ WYDATKU", "Strona :%1"},
        {"rachunki", reports::TWydruk_Rachunkow(engine).layOut(november), "Zestawienie rachunków",
         "RODZAJ WYDATKU", "Strona :%1"},
        {"vat", *reports::TWydruk_EwidencjaPrzebieguDlaVat(engine).layOut(november, {}),
         "EWIDENCJA PRZEBIEGU POJAZDU DLA CELÓW VAT", "Opis trasy wyjazdu", "Strona   %1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With a single page the loop below would say nothing about the following pages, so the
        // test stops instead of passing on too little data.
        ASSERT_GE(c.pages.pages.size(), 2);
        test::expectTextsApart(c.pages, c.name);
        for (int page = 0; page < c.pages.pages.size(); ++page) {
            // A copy cut down to one page, so that textsOf counts only that page's texts.
            report::Pages one = c.pages;
            one.pages = {c.pages.pages[page]};
            const QStringList texts = test::textsOf(one);
            // For index 0 this expects the title once and "Strona :1", for index 1 no title and
            // "Strona :2"; the column heading is expected once on both.
            EXPECT_EQ(texts.count(c.title), page == 0 ? 1 : 0) << page;
            EXPECT_EQ(texts.count(c.heading), 1) << page;
            EXPECT_EQ(texts.count(c.pageNumber.arg(page + 1)), 1) << page;
            // The number stands at the top right, where the first page has it.
            const auto number = std::find_if(
                one.pages[0].items.begin(), one.pages[0].items.end(),
                [&](const report::PageItem& item) { return item.text == c.pageNumber.arg(page + 1); });
            EXPECT_LT(number->rect.top(), 11.0) << page;
            EXPECT_GT(number->rect.left(), 160.0) << page;
            // Wrapped in QString to compare the characters; == on two const char* would compare
            // addresses.
            if (QString(c.name) == "vat") {
                EXPECT_EQ(texts.count("km na koniec miesiąca "), 1) << page;
            }
        }
    }
}

// An empty owner must still give a full register, as trips alone decide whether there is a
// printout.
TEST_F(ReportsGoldenTest, VatRegisterWithoutOwnerLine) {
    reports::TWydruk_EwidencjaPrzebieguDlaVat report(engine);
    test::expectPages(*report.layOut(request(2016, 3), {}), "vat_marzec_bez_wlasciciela");
}

} // namespace
