#include "register/core/RecordSearch.h"

#include "data/Catalogue.h"
#include "platform/db/Table.h"
#include "support/StoredRecord.h"
#include "support/TempEngine.h"

#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// Two vehicles, two trips and two costs in different years, with Polish letters, the LIKE wildcards
// and amounts in the fields a search looks at.
struct RecordSearchTest : ::testing::Test {
    test::TempEngine env;

    explicit RecordSearchTest(bool extendedCosts = true) {
        for (const char* name : {"Pojazdy", "Przejazdy", "Koszty"}) {
            const data::TableInfo& info = data::tableInfo(name);
            const bool base = !extendedCosts && info.bareName == QStringLiteral("Koszty");
            env.engine.createTable(env.folder, info.bareName,
                                   base ? info.baseLayout : data::fullLayout(info));
        }
        add("Pojazdy", {{"NrKol_Pojazdu", 1}, {"Nr_rej", "KR 12345"}, {"Dane_Poj_Wszystko", "Fiat Panda"}});
        add("Pojazdy", {{"NrKol_Pojazdu", 2}, {"Dane_Poj_Wszystko", "Opel Astra"}});
        add("Przejazdy", {{"NrKol_Pojazdu", 1},
                          {"Data", QDate(2006, 3, 2)},
                          {"Trasa", "Kraków - Tarnów"},
                          {"Cel_Wyj", "Spotkanie z klientem"},
                          {"Imie", "Jan"},
                          {"Nazwisko", "Kowalski"},
                          {"Uwagi", "autostrada A4 𝐀"},
                          {"Kilometry", 80},
                          {"Wartosc", 66.86}});
        add("Przejazdy", {{"NrKol_Pojazdu", 2},
                          {"Data", QDate(2005, 11, 20)},
                          {"Trasa", "Łódź - Żółkiewka"},
                          {"Cel_Wyj", "Zakup części 100%_ok"},
                          {"Imie", "Paweł"},
                          {"Nazwisko", "Śliwiński"},
                          {"Kilometry", 123},
                          {"Wartosc", 102.80}});
        if (extendedCosts) {
            add("Koszty", {{"NrKol_Pojazdu", 1},
                           {"Data", QDate(2006, 3, 5)},
                           {"Nr_Rachunku", "FV 123/2006"},
                           {"Rodzaj_Wyd", "Paliwo"},
                           {"Wartosc", 123.45},
                           {"VatWartosc", 27.16},
                           {"WartBrutto", 150.61},
                           {"Imie", "Anna"},
                           {"Nazwisko", "Nowak"}});
            add("Koszty", {{"NrKol_Pojazdu", 2},
                           {"Data", QDate(2004, 1, 10)},
                           {"Nr_Rachunku", "R_7 €"},
                           {"Rodzaj_Wyd", "Mycie"},
                           {"Wartosc", 20.0},
                           {"VatWartosc", 4.40},
                           {"WartBrutto", 24.40}});
        } else {
            add("Koszty", {{"NrKol_Pojazdu", 1},
                           {"Data", QDate(2006, 3, 5)},
                           {"Nr_Rachunku", "FV 123/2006"},
                           {"Rodzaj_Wyd", "Paliwo"},
                           {"Wartosc", 123.45}});
        }
    }

    void add(const char* table, const QVariantMap& values) {
        test::storeRecord(env.engine, env.folder, table, values);
    }

    // Each record found as "<what> (<places>)", in the order found.
    QStringList found(const QString& text) {
        QStringList lines;
        for (const reg::FoundRecord& record : reg::findRecords(env.engine, env.folder, text))
            lines << QStringLiteral("%1 (%2)").arg(record.what, record.matchedIn.join(QStringLiteral(", ")));
        return lines;
    }
};

TEST_F(RecordSearchTest, FindsTextsWhateverTheirCaseAndAmountsExactly) {
    const struct {
        const char* text;
        QStringList expected;
    } cases[] = {
        // Every text field of a trip and of a cost.
        {"spotkanie", {"Kraków - Tarnów (cel wyjazdu)"}},
        {"a4", {"Kraków - Tarnów (uwagi)"}},
        {"kowal", {"Kraków - Tarnów (kierowca)"}},
        {"fv 123", {"Paliwo (nr dokumentu)"}},
        {"PALIWO", {"Paliwo (rodzaj wydatku)"}},
        {"nowak", {"Paliwo (kierowca)"}},
        // Polish letters in either case, in the text or the record.
        {"TARNÓW", {"Kraków - Tarnów (trasa)"}},
        {"łódź", {"Łódź - Żółkiewka (trasa)"}},
        {"ŚLIWIŃSKI", {"Łódź - Żółkiewka (kierowca)"}},
        {"ó", {"Kraków - Tarnów (trasa)", "Łódź - Żółkiewka (trasa)"}},
        {"ŻÓŁ", {"Łódź - Żółkiewka (trasa)"}},
        // Characters of three and four bytes in UTF-8.
        {"€", {"Mycie (nr dokumentu)"}},
        {"a4 𝐀", {"Kraków - Tarnów (uwagi)"}},
        // Amounts as typed: the grosz decides, km whole; a number is looked for as a text too.
        {"123,45", {"Paliwo (wartość)"}},
        {"27,16", {"Paliwo (VAT)"}},
        {"150.61", {"Paliwo (brutto)"}},
        {"80", {"Kraków - Tarnów (km)"}},
        {"102,8", {"Łódź - Żółkiewka (wartość)"}},
        {"123", {"Paliwo (nr dokumentu)", "Łódź - Żółkiewka (km)"}},
        {"123,44", {}},
        // The wildcards of LIKE are the user's own characters.
        {"%", {"Łódź - Żółkiewka (cel wyjazdu)"}},
        {"100%_", {"Łódź - Żółkiewka (cel wyjazdu)"}},
        {"_", {"Łódź - Żółkiewka (cel wyjazdu)", "Mycie (nr dokumentu)"}},
        {"r\\7", {}},
        // Nothing found, and nothing looked for.
        {"Gdańsk", {}},
        {"   ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST_F(RecordSearchTest, ARecordFoundSaysWhereTheRegisterShowsIt) {
    const QList<reg::FoundRecord> found = reg::findRecords(env.engine, env.folder, QStringLiteral("i"));
    ASSERT_EQ(found.size(), 4);
    const reg::FoundRecord& cost = found[0];
    EXPECT_EQ(cost.kind, reg::FoundKind::Cost);
    EXPECT_EQ(cost.vehicle, 1);
    EXPECT_EQ(cost.vehicleName, "KR 12345");
    EXPECT_EQ(cost.year, 2006);
    EXPECT_EQ(cost.month, 3);
    EXPECT_EQ(cost.date, QDate(2006, 3, 5));
    EXPECT_EQ(cost.number, 1);
    EXPECT_EQ(cost.driver, "Anna Nowak");
    EXPECT_DOUBLE_EQ(cost.gross.toDouble(), 150.61);
    EXPECT_TRUE(cost.km.isNull());
    const reg::FoundRecord& trip = found[1];
    EXPECT_EQ(trip.kind, reg::FoundKind::Trip);
    EXPECT_EQ(trip.number, 1);
    EXPECT_EQ(trip.detail, "Spotkanie z klientem");
    EXPECT_EQ(trip.km.toInt(), 80);
    EXPECT_TRUE(trip.vat.isNull());
    // A vehicle without a registration number is named by its description.
    EXPECT_EQ(found[2].vehicleName, "Opel Astra");
    EXPECT_EQ(found[2].number, 2);
    EXPECT_EQ(found[3].date, QDate(2004, 1, 10));
}

// What is kept from one search to the next follows every change of the files.
TEST_F(RecordSearchTest, ASearchKeptSeesTheRecordsStoredSinceTheLastOne) {
    reg::RecordSearch search(env.engine, env.folder);
    EXPECT_TRUE(search.find("gdańsk").isEmpty());
    add("Przejazdy", {{"NrKol_Pojazdu", 1}, {"Data", QDate(2006, 4, 1)}, {"Trasa", "Kraków - Gdańsk"}});
    ASSERT_EQ(search.find("GDAŃSK").size(), 1);

    db::Table trips(env.engine);
    trips.setDatabaseName(env.folder);
    trips.setTableName("Przejazdy");
    trips.open();
    ASSERT_TRUE(trips.locate("Trasa", {"Kraków - Gdańsk"}));
    trips.edit();
    trips.setValue("Trasa", "Kraków - Gdynia");
    trips.setValue("Kilometry", 555);
    trips.post();
    EXPECT_TRUE(search.find("gdańsk").isEmpty());
    EXPECT_EQ(search.find("gdynia").size(), 1);
    EXPECT_EQ(search.find("555").size(), 1);
    trips.remove();
    EXPECT_TRUE(search.find("gdynia").isEmpty());
}

struct UnextendedCostsTest : RecordSearchTest {
    UnextendedCostsTest() : RecordSearchTest(false) {}
};

// A cost table never extended has no driver and no VAT: what it has is still searched.
TEST_F(UnextendedCostsTest, TheFieldsATableHasAreSearched) {
    EXPECT_EQ(found("paliwo"), QStringList{"Paliwo (rodzaj wydatku)"});
    EXPECT_EQ(found("123,45"), QStringList{"Paliwo (wartość)"});
}

} // namespace
