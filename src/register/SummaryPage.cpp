/*
 * Shows a year of one vehicle as a grid of month rows, with a line below for the costs under the
 * law where one applies. Signals of RegisterData drive it: an activated vehicle or a changed
 * period leads to a new computation while the summary view is chosen. LiczZestawienie reads the
 * stored month totals into one input, from which both the grid cells and the law line are made.
 * The export reads the tables again, whereas monthRows returns the texts already in the grid.
 */
#include "register/SummaryPage.h"

#include "common/core/Routines.h"
#include "data/Fields.h"
#include "document/RegisterData.h"
#include "law/core/CostsUnderLaw.h"
#include "platform/db/Table.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Context.h"
#include "platform/ui/ExportButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WindowFit.h"
#include "register/core/RegisterSheets.h"
#include "register/core/SummaryRead.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

constexpr int kHeadingRows = 3;
// One size serves both directions: the month column plus the figures across, and 3 heading rows
// plus 12 months, which is 15, down. With fewer than 14 summary columns December would have no
// row.
constexpr int kGridSize = kSummaryColumns + 1;

// Month 1 gives row 3 and month 12 gives row 14. A month of 0 would land on the last heading row,
// so callers stay within 1 to 12.
int monthRow(int month) {
    return kHeadingRows + month - 1;
}

// The three heading lines of each column, column 0 first.
using Heading = std::array<QString, kHeadingRows>;
// Built at the first call, not at program start, so it does not depend on the order in which other
// units set up their constants. The index order is column first, then line, the reverse of the
// grid's item(row, column).
const std::array<Heading, kGridSize>& headings() {
    static const std::array<Heading, kGridSize> lines = {{
        {QString(), QStringLiteral("MIESIĄC"), QString()},
        {QStringLiteral("Wartość"), QStringLiteral("przejazdów"), QStringLiteral("miesięcznie")},
        {QStringLiteral("Wartość"), QStringLiteral("przejazdów"), QStringLiteral("narastająco")},
        {QStringLiteral("Koszty"), QStringLiteral("miesięczne"), QString()},
        {QStringLiteral("Koszty"), QStringLiteral("narastająco"), QString()},
        {QStringLiteral("Koszty"), QStringLiteral("zaliczone"), QStringLiteral("miesięcznie")},
        {QStringLiteral("Koszty"), QStringLiteral("zaliczone"), QStringLiteral("narastająco")},
        {field::Kilometry, QStringLiteral("miesięcznie"), QString()},
        {field::Kilometry, QStringLiteral("narastająco"), QString()},
        {QStringLiteral("Wydatki na"), QStringLiteral("paliwo"), QStringLiteral("miesięcznie")},
        {QStringLiteral("Wydatki na"), QStringLiteral("paliwo"), QStringLiteral("narastająco")},
        {QStringLiteral("Zużyte"), QStringLiteral("paliwo [dm3]"), QStringLiteral("miesięcznie")},
        {QStringLiteral("Zużyte"), QStringLiteral("paliwo [dm3]"), QStringLiteral("narastająco")},
        {QStringLiteral("VAT"), QStringLiteral("[zł]"), QStringLiteral("miesięcznie")},
        {QStringLiteral("Zużycie"), QStringLiteral("Paliwa"), QStringLiteral("100 km")},
    }};
    return lines;
}

// The heading rows and the month column stay out of the row selection and look like headings.
QTableWidgetItem* gridCell(bool fixed, const QPalette& palette) {
    auto* cell = new QTableWidgetItem;
    if (fixed) {
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(palette.button());
    } else {
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    return cell;
}

QTableWidget* summaryGrid(QWidget* page) {
    auto* grid = new QTableWidget(kGridSize, kGridSize, page);
    grid->setObjectName(QStringLiteral("StringGridZestawienie"));
    grid->setAccessibleName(QStringLiteral("Zestawienie roczne"));
    QFont font = grid->font();
    font.setBold(true);
    grid->setFont(font);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every cell gets its item now, because item() returns null for a cell without one and the
    // later code sets and reads texts without checking.
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column)
            grid->setItem(row, column, gridCell(row < kHeadingRows || column == 0, grid->palette()));
    ui::fitColumnsToContents(grid);
    return grid;
}

// The stored month totals of the active vehicle's trips and costs in the chosen year: on this page
// the period filters leave the views holding that year.
SummaryInput summaryInput(doc::RegisterData& data, bool withConsumption) {
    SummaryInput input = readSummaryInput(data.TablePrzejazdy(), data.TableKoszty(),
                                          data.TablePojazdy().field(field::NrKol_Pojazdu).asInteger(),
                                          data.period().year, withConsumption);
    // The VAT list is indexed by month number and the input's months from zero, so January goes
    // from [1] to [0] and December from [12] to [11].
    for (int month = 1; month <= 12; ++month)
        input.months[month - 1].countedVat = data.countedVatOfMonths()[month];
    return input;
}

// The year's costs under the law in force for the active vehicle; none where the register's rule is
// that law or the vehicle has no tax status.
std::optional<law::CostsUnderLaw> costsUnderLaw(doc::RegisterData& data, const SummaryInput& input) {
    law::YearMonths costs{};
    // A month without costs counts as 0.0, so the calculation gets twelve figures whatever is
    // stored.
    for (int month = 0; month < 12; ++month)
        costs[month] = input.months[month].costs ? input.months[month].costs->value : 0.0;
    return law::costsUnderLaw(law::vehicleStatusOf(data.TablePojazdy()), data.period().year, costs);
}

} // namespace

SummaryPage::SummaryPage(ui::Context& context, doc::RegisterData& data, const QCheckBox& withConsumption,
                         QWidget* parent)
    : QWidget(parent), m_context(context), m_data(data), m_withConsumption(withConsumption) {
    setObjectName(QStringLiteral("Zestawienia"));
    auto* layout = new QGridLayout(this);
    m_grid = summaryGrid(this);
    layout->addWidget(m_grid, 0, 0);
    // Created after the grid, the notice lies over it while the summary is computed.
    m_proszeCzekac = new QPushButton(QStringLiteral("Proszę czekać! Wyliczam dane do zestawienia"), this);
    m_proszeCzekac->setObjectName(QStringLiteral("BitBtnProszeCzekac"));
    m_proszeCzekac->hide();
    layout->addWidget(m_proszeCzekac, 0, 0, Qt::AlignCenter);
    m_drukujZestawienie = new QPushButton(QStringLiteral("Drukuj zestawienie"), this);
    m_drukujZestawienie->setObjectName(QStringLiteral("DrukujZestawienie"));
    m_drukujZestawienie->setToolTip(
        QStringLiteral("Wsłanie zestawienia widocznego powyżej bezpośrednio na drukarkę"));
    m_eksport =
        new ui::ExportButton(this, "EksportZestawienia",
                             QStringLiteral("Zapisanie zestawienia w pliku dla arkusza kalkulacyjnego"));
    m_kosztyWgPrawa = new QLabel(this);
    m_kosztyWgPrawa->setObjectName(QStringLiteral("LabelKosztyWgPrawa"));
    m_kosztyWgPrawa->setWordWrap(true);
    m_kosztyWgPrawa->hide();
    layout->addWidget(m_kosztyWgPrawa, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_drukujZestawienie);
    buttons->addWidget(m_eksport);
    buttons->addStretch();
    layout->addLayout(buttons, 2, 0);
    connect(m_drukujZestawienie, &QPushButton::clicked, this, &SummaryPage::printAsked);
    // With the page as context object, both of these links end when the page is destroyed, so the
    // register data may outlive it.
    connect(&data, &doc::RegisterData::vehicleActivated, this, [this](bool withWaitingNotice) {
        ui::guarded(m_context.prompter, [&] { followVehicle(withWaitingNotice); });
    });
    connect(&data, &doc::RegisterData::periodChanged, this, [this](const doc::RegisterPeriod& before) {
        ui::guarded(m_context.prompter, [&] { followPeriod(before); });
    });
}

// In other views nothing is computed; followPeriod works the page out when the summary is chosen.
void SummaryPage::followVehicle(bool withWaitingNotice) {
    if (m_data.period().view == doc::PeriodView::Summary)
        computeWithNotice(withWaitingNotice);
}

// The data already holds the new period when this runs, so the earlier one has to come with the
// signal. Arriving from another view gives the full showAsPage, a move from 2020 to 2021 within
// the summary recomputes the figures, and a change that keeps both view and year does nothing.
void SummaryPage::followPeriod(const doc::RegisterPeriod& before) {
    const doc::RegisterPeriod& now = m_data.period();
    if (now.view != doc::PeriodView::Summary)
        return;
    // A page just chosen is worked out as it is shown; one that stays shows the new year.
    if (before.view != doc::PeriodView::Summary)
        showAsPage();
    else if (before.year != now.year)
        LiczZestawienie();
}

void SummaryPage::NaglowkiZestawienia() {
    for (int column = 0; column < kGridSize; ++column)
        for (int row = 0; row < kHeadingRows; ++row)
            m_grid->item(row, column)->setText(headings()[column][row]);
    // value() throws when a month has no name, which the range 1 to 12 avoids.
    for (int month = 1; month <= 12; ++month)
        m_grid->item(monthRow(month), 0)->setText(common::NazwaMiesiaca(month).value());
}

// Overwrites each figure cell of the twelve months, so nothing of the previous vehicle or year
// remains there. Headings and month names are left to NaglowkiZestawienia.
void SummaryPage::LiczZestawienie() {
    const SummaryInput input = summaryInput(m_data, m_withConsumption.isChecked());
    const SummaryBody body = summaryBody(input);
    for (int month = 1; month <= 12; ++month)
        for (int column = 1; column <= kSummaryColumns; ++column)
            m_grid->item(monthRow(month), column)->setText(body.cell(month, column));
    showCostsUnderLaw(input);
}

// When no such costs apply, the text is cleared and the label hidden, so a line from the previous
// vehicle or year cannot stay in view.
void SummaryPage::showCostsUnderLaw(const SummaryInput& input) {
    const std::optional<law::CostsUnderLaw> law = costsUnderLaw(m_data, input);
    m_kosztyWgPrawa->setText(law ? law::costsUnderLawLine(*law, m_data.period().year) : QString());
    m_kosztyWgPrawa->setVisible(law.has_value());
}

void SummaryPage::computeWithNotice(bool withWaitingNotice) {
    const ui::BusyCursor busy;
    if (withWaitingNotice)
        showWaitingNotice();
    LiczZestawienie();
    // Called whether or not the notice was shown; hiding a hidden button changes nothing.
    hideWaitingNotice();
}

void SummaryPage::showAsPage() {
    const ui::BusyCursor busy;
    showWaitingNotice();
    // Choosing the page's period has read the year into the trip and cost views already.
    if (m_data.periodViewsOpen()) {
        // The headings are written even when there is no vehicle, while the figures need one to
        // read totals for.
        NaglowkiZestawienia();
        if (!m_data.TablePojazdy().isEmpty()) {
            LiczZestawienie();
            m_data.TablePojazdy().refresh();
        }
    }
    hideWaitingNotice();
}

void SummaryPage::showWaitingNotice() {
    m_proszeCzekac->show();
    // The computation keeps the event loop from running, so an ordinary update would be drawn only
    // after the work is over. repaint() draws the notice at once.
    m_proszeCzekac->repaint();
}

void SummaryPage::hideWaitingNotice() {
    m_proszeCzekac->hide();
}

// Computes from the tables and the present state of the consumption box, not from the grid, so it
// can differ from what was last shown. The law columns are added under the same condition as the
// line on the page.
exporting::Sheet SummaryPage::exportSheet(const QString& fileName) const {
    const SummaryInput input = summaryInput(m_data, m_withConsumption.isChecked());
    exporting::Sheet sheet = summarySheet(input, fileName);
    if (const std::optional<law::CostsUnderLaw> law = costsUnderLaw(m_data, input))
        law::addCostsUnderLawColumns(sheet, *law);
    return sheet;
}

// Gives twelve rows in month order, without the headings and the month names, holding the texts as
// last computed.
QList<QStringList> SummaryPage::monthRows() const {
    QList<QStringList> rows;
    for (int month = 1; month <= 12; ++month) {
        QStringList row;
        for (int column = 1; column <= kSummaryColumns; ++column)
            row << m_grid->item(monthRow(month), column)->text();
        rows << row;
    }
    return rows;
}

} // namespace kilostan::reg
