// The lump-sum window's yearly summary page and what its printout takes from it.
#include "common/core/Routines.h"
#include "data/Fields.h"
#include "document/TableSheets.h"
#include "lumpsum/TRyczaltEwidencja.h"
#include "lumpsum/core/LumpSumSheet.h"
#include "lumpsum/core/LumpSumStore.h"
#include "platform/db/Table.h"

#include <QComboBox>
#include <QTableWidget>

namespace field = kilostan::data::field;

namespace kilostan::lumpsum {

namespace {

// Row 0 and row 1 of each column's heading.
const QList<std::pair<QString, QString>> kHeadings = {
    {"MIESIĄC", ""},          {"Data", "oświadcz."},       {"Ryczałt", "w km"},          {"Stawka", "za km"},
    {"Ryczałt", "pieniężny"}, {"Dni", "urlopu"},           {"Dni bez", "samoch."},       {"Inne", "nieobec."},
    {"Suma", "potrąceń"},     {"Należność", "miesięczna"}, {"Należność", "narastająco"},
};

// Table rows 0 and 1 hold the headings, so January (month index 0) is in row 2 and December (index
// 11) in row 13.
constexpr int kHeadingRows = 2;

// Creates the item on first use and afterwards changes only its text. The flags leave out editing,
// so the user can select and copy but not type. The table owns the item once it is set.
void setCell(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

} // namespace

void TRyczaltEwidencja::NaglowekZestawienia() {
    for (int column = 0; column < kHeadings.size(); ++column) {
        setCell(m_zestawienie, 0, column, kHeadings[column].first);
        setCell(m_zestawienie, 1, column, kHeadings[column].second);
    }
    // The month counts from 1 here, hence the minus one: January goes to 1 + 2 - 1 = row 2. The
    // name is dereferenced unchecked, which relies on the month staying within 1 to 12.
    for (int month = 1; month <= 12; ++month)
        setCell(m_zestawienie, month + kHeadingRows - 1, 0, *common::NazwaMiesiaca(month));
}

void TRyczaltEwidencja::WypelnijZestawienie() {
    // The filter stays off after this method returns. The summary rows themselves come from the
    // store's separate view.
    m_ryczalt->setFiltered(false);
    bool isYear = false;
    const int year = m_rok->currentText().trimmed().toInt(&isYear);
    // A year text that is not a number gives twelve empty months instead of a query.
    const auto rows = summaryRows(isYear ? store().year(currentVehicle(), year) : YearRecords{});
    for (int month = 0; month < 12; ++month)
        for (int column = 0; column < rows[month].size(); ++column)
            setCell(m_zestawienie, month + kHeadingRows, column, rows[month][column]);
}

// Takes the figures from the summary table's cells, not from the store, so WypelnijZestawienie
// must have filled them for the chosen vehicle and year beforehand. Cells without an item print as
// empty text.
void TRyczaltEwidencja::DrukujClick() {
    ZestawienieDoDruku printout;
    printout.rok = m_rok->currentText();
    if (!m_pojazdy.isEmpty()) {
        printout.rejestracja = m_pojazdy.field(field::Nr_rej).asString();
        printout.wlasciciel = m_pojazdy.field(field::Wlasciciel).asString();
        printout.danePojazdu = m_pojazdy.field(field::Dane_Poj_Wszystko).asString();
    }
    for (int month = 0; month < 12; ++month) {
        QStringList row{*common::NazwaMiesiaca(month + 1)};
        for (int column = 1; column < kHeadings.size(); ++column) {
            const QTableWidgetItem* item = m_zestawienie->item(month + kHeadingRows, column);
            const QString text = item ? item->text() : QString();
            // The declaration date is cut to ten characters, the length of a date written as
            // dd.MM.yyyy.
            row << (column == 1 ? text.left(10) : text);
        }
        printout.wiersze[month] = row;
    }
    if (drukuj)
        drukuj(printout);
}

void TRyczaltEwidencja::exportLumpSums(exporting::FileFormat format) {
    const int year = chosenYear();
    // Month 0 stands for the whole year: it is used on the summary page, and on the other page
    // when no single month is chosen. The same value selects the rows and goes into the file name.
    const int month = m_pages->currentWidget() == m_pageZestawienie ? 0 : NumerMiesiaca().value_or(0);
    const QString registration =
        m_pojazdy.isOpen() && !m_pojazdy.isEmpty() ? m_pojazdy.field(field::Nr_rej).asString() : QString();
    const exporting::Sheet sheet =
        lumpSumSheet(store().year(currentVehicle(), year), month,
                     doc::sheetFileName(QStringLiteral("Ryczalt"), registration, year, month));
    if (eksport)
        eksport(sheet, format);
}

} // namespace kilostan::lumpsum
