/*
 * Checks how imported cells are read as dates and numbers, and how column headings are matched to
 * the register's fields. Each cell reader returns a variant: an optional value, empty for a blank
 * cell, or a QString with the message of refusal. A complete set of the register's own headings is
 * recognised as its export; other headings get a proposal from their captions or from choices
 * remembered earlier.
 */
#include "register/core/ImportColumns.h"

#include <gtest/gtest.h>

using namespace kilostan;
using reg::ImportField;
using reg::ImportKind;

namespace {

TEST(ImportColumnsTest, DatesAndNumbersAreReadAsMileageAppsAndSpreadsheetsWriteThem) {
    const struct {
        const char* text;
        QDate date; // invalid: refused
    } dates[] = {
        {"05.03.2026", {2026, 3, 5}},
        {"5.3.2026", {2026, 3, 5}},
        {"2026-03-05", {2026, 3, 5}},
        {"2026-03-05 08:15", {2026, 3, 5}},
        {"2026-03-05T08:15:00", {2026, 3, 5}},
        {"31.02.2026", {}},
        {"03/05/2026", {}},
        {"jutro", {}},
    };
    for (const auto& d : dates) {
        const reg::CellDate read = reg::cellDate(d.text);
        // get_if gives null when the variant holds a message, so a refused text ends as an invalid
        // QDate and equals the invalid one expected. The next check then makes sure the refusal
        // came as a message and not as an empty value.
        const auto* date = std::get_if<std::optional<QDate>>(&read);
        EXPECT_EQ(date && *date ? **date : QDate(), d.date) << d.text;
        EXPECT_EQ(std::holds_alternative<QString>(read), !d.date.isValid()) << d.text;
    }
    // A blank cell is no refusal: it reads as a date that is simply not given.
    EXPECT_EQ(std::get<std::optional<QDate>>(reg::cellDate(" ")), std::nullopt);

    const struct {
        const char* text;
        std::optional<double> number; // none: refused
    } numbers[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {"1 234,56", 1234.56}, {"-3", -3.0}, {"12 zł", std::nullopt}};
    for (const auto& n : numbers) {
        const reg::CellNumber read = reg::cellNumber(n.text, "Brutto [zł]");
        // The refusal branch quotes "12 zł" itself, so another refused number in the table would
        // need its own message.
        if (n.number)
            EXPECT_EQ(std::get<std::optional<double>>(read), n.number) << n.text;
        else
            EXPECT_EQ(std::get<QString>(read), "Wartość „12 zł” w kolumnie „Brutto [zł]” nie jest liczbą");
    }
    // The second argument is returned word for word on refusal, while cellNumber takes the
    // column's heading and builds the message around it.
    EXPECT_EQ(std::get<std::optional<int>>(reg::cellInteger("10 120", "nie")), 10120);
    EXPECT_EQ(std::get<QString>(reg::cellInteger("12,5", "Ilość km musi być liczbą całkowitą")),
              "Ilość km musi być liczbą całkowitą");
}

TEST(ImportColumnsTest, OnlyTheRegistersOwnHeadingsMakeItsExportAndTheRestIsProposedByCaptionOrMemory) {
    const QStringList own = {"Data",
                             "Trasa",
                             "Cel wyjazdu",
                             "Imię kierowcy",
                             "Nazwisko kierowcy",
                             "Licznik pocz. [km]",
                             "Licznik kon. [km]",
                             "Km",
                             "Stawka [zł/km]",
                             "Wartość [zł]",
                             "Uwagi"};
    ASSERT_TRUE(reg::ownExportMapping(ImportKind::Trips, own));
    EXPECT_EQ(reg::ownExportMapping(ImportKind::Trips, own)->at(9), ImportField::None)
        << "worked out by the save";
    // The match is all or nothing: the same headings for another kind, or without the last one,
    // Uwagi, give no mapping.
    EXPECT_FALSE(reg::ownExportMapping(ImportKind::FuelBills, own));
    EXPECT_FALSE(reg::ownExportMapping(ImportKind::Trips, own.mid(0, 10)));

    const QStringList app = {"data", "KM", "driver", "vehicle"};
    const reg::RememberedHeadings kept = {{"driver", "kierowca"}};
    // "data" and "KM" match their captions whatever the case, "driver" is known only from the
    // remembered headings, and "vehicle" from neither, so it stays None.
    EXPECT_EQ(reg::proposedMapping(ImportKind::Trips, app, kept),
              (reg::ColumnMapping{ImportField::Date, ImportField::Kilometres, ImportField::Driver,
                                  ImportField::None}));
    const QStringList english = {"Date", "Distance (km)", "Start odometer", "End odometer", "Start location"};
    EXPECT_EQ(reg::proposedMapping(ImportKind::Trips, english, {}),
              (reg::ColumnMapping{ImportField::Date, ImportField::Kilometres, ImportField::StartReading,
                                  ImportField::EndReading, ImportField::From}));
    const reg::ColumnMapping chosen{ImportField::Date, ImportField::None, ImportField::Driver,
                                    ImportField::Remarks};
    // The choice goes through remembered() and back. "KM" was set to None by hand and must stay so
    // although its caption would propose Kilometres: memory goes before the caption.
    EXPECT_EQ(reg::proposedMapping(ImportKind::Trips, app, reg::remembered(ImportKind::Trips, app, chosen)),
              chosen);
}

} // namespace
