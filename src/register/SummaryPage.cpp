#include "register/SummaryPage.h"

#include "data/Fields.h"
#include "platform/db/Table.h"
#include "register/CostsPage.h"
#include "register/core/RegisterData.h"
#include "register/core/SummaryRules.h"
#include "shell/core/Routines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

constexpr int kHeadingRows = 3;
constexpr int kGridSize = kSummaryColumns + 1;
constexpr int kColumnWidths[kGridSize] = {69, 70, 73, 72, 68, 70, 71, 70, 50, 68, 64, 78, 64, 64, 64};

int monthRow(int month) {
    return kHeadingRows + month - 1;
}

// The three heading lines of each column, column 0 first.
using Heading = std::array<QString, kHeadingRows>;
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
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column)
            grid->setItem(row, column, gridCell(row < kHeadingRows || column == 0, grid->palette()));
    for (int column = 0; column < kGridSize; ++column)
        grid->setColumnWidth(column, kColumnWidths[column]);
    return grid;
}

struct MonthKey {
    int vehicle = 0;
    int year = 0;
    int month = 0;
};

// The first record of the vehicle's month in the view, or none. The view is only read, not moved:
// the summary writes nothing, and the trip and cost pages keep the record they stand on.
std::optional<int> firstOfMonth(const db::Table& view, const MonthKey& key) {
    const int vehicleField = view.fieldIndex(field::NrKol_Pojazdu);
    const int yearField = view.fieldIndex(field::Rok);
    const int monthField = view.fieldIndex(field::Miesiac);
    const auto holds = [&view](int row, int field, int wanted) {
        const QVariant value = view.rowValue(row, field);
        return !value.isNull() && value.toInt() == wanted;
    };
    for (int row = 0; row < view.recordCount(); ++row)
        if (holds(row, monthField, key.month) && holds(row, yearField, key.year) &&
            holds(row, vehicleField, key.vehicle))
            return row;
    return std::nullopt;
}

// An empty stored figure counts as 0.
QVariant stored(const db::Table& view, int row, const QString& name) {
    return view.rowValue(row, view.fieldIndex(name));
}

std::optional<TripTotals> tripTotals(const db::Table& trips, const MonthKey& key) {
    const std::optional<int> row = firstOfMonth(trips, key);
    if (!row)
        return std::nullopt;
    return TripTotals{stored(trips, *row, field::KilometrySuma).toInt(),
                      stored(trips, *row, field::WartoscSuma).toDouble()};
}

std::optional<CostTotals> costTotals(const db::Table& costs, const MonthKey& key) {
    const std::optional<int> row = firstOfMonth(costs, key);
    if (!row)
        return std::nullopt;
    return CostTotals{stored(costs, *row, field::WartoscSuma).toDouble(),
                      stored(costs, *row, field::SumaWartPaliwo).toDouble(),
                      stored(costs, *row, field::SumaIloscPaliwo).toDouble()};
}

// The stored month totals of the active vehicle's trips and costs in the chosen year: on this page
// the period filters leave the views holding that year, and one record per month carries the
// month's totals.
SummaryInput summaryInput(RegisterData& data, CostsPage& costs, bool withConsumption) {
    MonthKey key{data.TablePojazdy().field(field::NrKol_Pojazdu).asInteger(), data.period().year, 0};
    SummaryInput input;
    for (key.month = 1; key.month <= 12; ++key.month) {
        SummaryMonth& month = input.months[key.month - 1];
        month.trips = tripTotals(data.TablePrzejazdy(), key);
        month.costs = costTotals(data.TableKoszty(), key);
        month.countedVat = costs.VatMiesiace[key.month];
    }
    if (withConsumption) {
        input.consumption.emplace();
        for (int month = 1; month <= 12; ++month)
            (*input.consumption)[month - 1] = costs.SpalanieMiesiaca(month);
    }
    return input;
}

} // namespace

SummaryPage::SummaryPage(RegisterData& data, CostsPage& costs, const QCheckBox& withConsumption,
                         QWidget* parent)
    : QWidget(parent), m_data(data), m_costs(costs), m_withConsumption(withConsumption) {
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
    layout->addWidget(m_drukujZestawienie, 1, 0, Qt::AlignLeft);
}

void SummaryPage::NaglowkiZestawienia() {
    for (int column = 0; column < kGridSize; ++column)
        for (int row = 0; row < kHeadingRows; ++row)
            m_grid->item(row, column)->setText(headings()[column][row]);
    for (int month = 1; month <= 12; ++month)
        m_grid->item(monthRow(month), 0)->setText(shell::NazwaMiesiaca(month).value());
}

void SummaryPage::LiczZestawienie() {
    const SummaryBody body = summaryBody(summaryInput(m_data, m_costs, m_withConsumption.isChecked()));
    for (int month = 1; month <= 12; ++month)
        for (int column = 1; column <= kSummaryColumns; ++column)
            m_grid->item(monthRow(month), column)->setText(body.cell(month, column));
}

void SummaryPage::computeWithNotice(bool withWaitingNotice) {
    if (withWaitingNotice)
        showWaitingNotice();
    LiczZestawienie();
    hideWaitingNotice();
}

void SummaryPage::showWaitingNotice() {
    m_proszeCzekac->show();
    m_proszeCzekac->repaint();
}

void SummaryPage::hideWaitingNotice() {
    m_proszeCzekac->hide();
}

} // namespace kilostan::reg
