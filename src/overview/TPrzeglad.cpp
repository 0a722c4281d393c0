/*
 * The overview window: it reads one year's figures into m_overview and shows them as charts, a
 * summary line and a table of vehicles. The constructor just builds the widgets; pokaz fills them.
 * Choosing a year reads the data again and refills everything, while choosing a vehicle redraws
 * from the figures already read. The vehicle selector holds the choice for the whole window: entry
 * 0 stands for all vehicles and entry n for vehicles[n - 1]. Saving and printing draw the shown
 * chart afresh as a larger picture.
 */
#include "overview/TPrzeglad.h"

#include "document/RegisterData.h"
#include "platform/db/Table.h"
#include "platform/report/ReportOutput.h"
#include "platform/text/NumberText.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/WindowFit.h"
#include "platform/ui/WindowParts.h"
#include "reports/core/VatFigures.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kilostan::overview {
namespace {

const QString kWszystkiePojazdy = QStringLiteral("Wszystkie pojazdy");
// A chart saved or printed is drawn this large: sharp on an A4 page across.
constexpr QSize kPictureSize(2400, 1500);

// The order has to match gridTitles, which labels the columns by position; GridColumns comes last
// and so equals their number.
enum GridColumn { Vehicle, Kilometres, Costs, CostPerKm, FuelUse, NextDeadline, Service, GridColumns };

QStringList gridTitles() {
    return {QStringLiteral("Pojazd"),
            QStringLiteral("Kilometry"),
            QStringLiteral("Koszty [zł]"),
            QStringLiteral("Koszt 1 km [zł]"),
            QStringLiteral("Średnie zużycie [l/100 km]"),
            QStringLiteral("Najbliższy termin"),
            QStringLiteral("Alarm serwisowy")};
}

// A missing value gives an empty cell, which keeps it apart from a real zero.
QString optionalText(const std::optional<double>& value, text::NumberKind kind) {
    return value ? text::numberText(*value, kind) : QString();
}

// A vehicle without a name is shown by its number, such as "Nr 5", so its entry in the selector is
// not blank.
QString vehicleName(const VehicleLine& line) {
    return line.name.isEmpty() ? QStringLiteral("Nr %1").arg(line.vehicle) : line.name;
}

// The flags leave out editing, so the cell can be selected but not changed. The table owns the
// item once setItem has taken it.
QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// Building the charts loads the charts module, so the constructor can throw db::DbError when that
// fails. The charts get three parts of the spare height and the table one.
TPrzeglad::TPrzeglad(ui::Context& context, doc::RegisterData& data, report::ReportOutput& output,
                     QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data), m_output(output) {
    setObjectName(QStringLiteral("TPrzeglad"));
    setWindowTitle(QStringLiteral("PRZEGLĄD"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSelectors());
    layout->addWidget(buildCharts(), 3);
    layout->addWidget(buildGrid(), 1);
    layout->addWidget(buildButtons());
    ui::resizeWithinScreen(this, QSize(1180, 720));
}

QWidget* TPrzeglad::buildSelectors() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    m_rok = new QComboBox(panel);
    m_rok->setObjectName(QStringLiteral("ComboBoxRok"));
    m_rok->setToolTip(QStringLiteral("Rok, którego dane pokazuje przegląd"));
    auto* rokLabel = new QLabel(QStringLiteral("&Rok:"), panel);
    rokLabel->setBuddy(m_rok);
    m_pojazd = new QComboBox(panel);
    m_pojazd->setObjectName(QStringLiteral("ComboBoxPojazd"));
    m_pojazd->setToolTip(QStringLiteral("Pojazd, którego rok pokazują wykresy, albo wszystkie razem"));
    m_pojazd->setMinimumContentsLength(24);
    auto* pojazdLabel = new QLabel(QStringLiteral("&Pojazd:"), panel);
    pojazdLabel->setBuddy(m_pojazd);
    m_podsumowanie = ui::namedLabel(panel, "LabelPodsumowanie");
    m_podsumowanie->setFont(ui::bold(m_podsumowanie->font()));
    row->addWidget(rokLabel);
    row->addWidget(m_rok);
    row->addSpacing(12);
    row->addWidget(pojazdLabel);
    row->addWidget(m_pojazd);
    row->addSpacing(12);
    row->addWidget(m_podsumowanie, 1);
    // activated comes only from the user's own choice, so setting the year in code reads nothing;
    // pokaz therefore calls the handler itself.
    connect(m_rok, &QComboBox::activated, this,
            [this] { ui::guarded(m_context.prompter, [this] { ComboBoxRokChange(); }); });
    // currentIndexChanged comes for changes made in code as well, and that is how a line chosen in
    // the table redraws the charts.
    connect(m_pojazd, &QComboBox::currentIndexChanged, this,
            [this] { ui::guarded(m_context.prompter, [this] { ComboBoxPojazdChange(); }); });
    return panel;
}

QWidget* TPrzeglad::buildCharts() {
    m_wykresy = new QTabWidget(this);
    m_wykresy->setObjectName(QStringLiteral("PageControlWykresy"));
    for (ChartKind kind : kChartKinds) {
        // Each view is stored under its kind's number and its tab added in the order of
        // kChartKinds; shownChart turns a tab's index back into a kind by that order.
        QWidget* view = newChartView(m_wykresy);
        view->setObjectName(QString::fromLatin1(namesOf(kind).objectName));
        view->setMinimumHeight(240);
        view->setFocusPolicy(Qt::NoFocus);
        m_views[static_cast<int>(kind)] = view;
        m_wykresy->addTab(view, namesOf(kind).tab);
    }
    return m_wykresy;
}

// A table row stands one place before its entry in the selector, and the last row, for all
// vehicles, leads back to entry 0. With three vehicles, row 2 chooses entry 3 and row 3 chooses
// entry 0.
QWidget* TPrzeglad::buildGrid() {
    m_grid = new QTableWidget(0, GridColumns, this);
    m_grid->setObjectName(QStringLiteral("GridPojazdy"));
    m_grid->setAccessibleName(QStringLiteral("Rok każdego pojazdu"));
    m_grid->setHorizontalHeaderLabels(gridTitles());
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->setMinimumHeight(120);
    // A line chosen in the table: the charts show that vehicle, or all of them.
    connect(m_grid, &QTableWidget::cellActivated, this,
            [this](int row) { m_pojazd->setCurrentIndex(row < m_overview.vehicles.size() ? row + 1 : 0); });
    return m_grid;
}

QWidget* TPrzeglad::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* zapisz = ui::namedButton(panel, "ZapiszWykres", QStringLiteral("Zapisz &wykres..."),
                                   QStringLiteral("Zapisanie pokazanego wykresu w pliku PNG albo PDF"));
    auto* drukuj = ui::namedButton(panel, "DrukujWykres", QStringLiteral("&Drukuj wykres"),
                                   QStringLiteral("Podgląd wydruku pokazanego wykresu"));
    auto* zamknij =
        ui::namedButton(panel, "Zamknij", QStringLiteral("Za&mknij"), QStringLiteral("Zamknięcie okna"));
    // The handlers run inside ui::guarded with the window's prompter, as those of the selectors
    // do; a new handler that can throw belongs there too.
    connect(zapisz, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { ZapiszWykresClick(); }); });
    connect(drukuj, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { DrukujWykresClick(); }); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::close);
    // Return in a selector chooses there; it presses no button.
    for (QPushButton* button : {zapisz, drukuj, zamknij})
        button->setAutoDefault(false);
    row->addWidget(zapisz);
    row->addWidget(drukuj);
    row->addStretch();
    row->addWidget(zamknij);
    return panel;
}

// Fills the window from the start: the year of the register's current period, all vehicles and the
// first chart.
void TPrzeglad::pokaz() {
    db::Table& periods = m_data.TableOkresy();
    periods.open();
    // The years the register offers, its periods view staying where it stands.
    const QList<int> years = doc::periodChoices(periods, 0, m_context.today().year()).years;
    int year = m_data.period().year;
    // Year 0 means that no period is chosen in the register: the last of the offered years is
    // taken, or today's year when there are none.
    if (year == 0)
        year = years.isEmpty() ? m_context.today().year() : years.back();
    {
        const QSignalBlocker quiet(m_rok);
        m_rok->clear();
        for (int each : years)
            m_rok->addItem(QString::number(each));
        // The wanted year may be absent from the offered ones. It is added then, because
        // setCurrentText on a list that is not editable ignores a text it does not hold.
        if (m_rok->findText(QString::number(year)) < 0)
            m_rok->addItem(QString::number(year));
        m_rok->setCurrentText(QString::number(year));
    }
    m_overview = {};
    ComboBoxRokChange();
    // Comes after the year is read, because reading keeps the vehicle chosen earlier. If one was
    // still chosen, this change of entry redraws the charts for all vehicles.
    m_pojazd->setCurrentIndex(0);
    m_wykresy->setCurrentIndex(0);
}

// The order matters here: the choice is remembered, the data read, the selector refilled and the
// choice restored before the charts ask which vehicle is chosen.
void TPrzeglad::ComboBoxRokChange() {
    const ui::BusyCursor busy;
    // Remembered as text because fillVehicles clears the list and a vehicle's position can differ
    // between years. If the name is not found, findText gives -1 and the choice falls back to
    // entry 0.
    const QString chosen = m_pojazd->currentText();
    m_overview = readYearOverview(m_context.engine, m_context.dataFolder, m_rok->currentText().toInt(),
                                  m_context.today());
    fillVehicles();
    // The vehicle chosen stays chosen in another year.
    m_pojazd->setCurrentIndex(std::max(0, m_pojazd->findText(chosen)));
    fillGrid();
    // Called outright because no signal comes when the selector stays at entry 0, although the
    // figures behind it are new.
    showCharts();
}

void TPrzeglad::ComboBoxPojazdChange() {
    showCharts();
}

void TPrzeglad::fillVehicles() {
    // Clearing the list and adding its first entry both change the current index; unblocked, each
    // change would redraw the charts from a half-filled selector.
    const QSignalBlocker quiet(m_pojazd);
    m_pojazd->clear();
    // This entry has to come first: chosenVehicle and the table's rows count on the vehicles
    // starting at entry 1.
    m_pojazd->addItem(kWszystkiePojazdy);
    for (const VehicleLine& line : m_overview.vehicles)
        m_pojazd->addItem(vehicleName(line));
}

// Rebuilds the table from m_overview, with the vehicles in the order of the selector and the line
// for all of them last.
void TPrzeglad::fillGrid() {
    const QDate today = m_context.today();
    m_grid->setRowCount(0);
    // Puts an item in every column, the deadline and service ones left empty, so that the code
    // below can call item() on any of them without meeting a null pointer.
    const auto addRow = [this](const QString& name, const YearFigures& year) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, Vehicle, cell(name, false));
        m_grid->setItem(
            row, Kilometres,
            cell(text::numberText(static_cast<double>(year.yearKm()), text::NumberKind::Kilometres), true));
        m_grid->setItem(row, Costs, cell(text::moneyText(year.yearCosts()), true));
        m_grid->setItem(row, CostPerKm, cell(optionalText(year.costPerKm(), text::NumberKind::Rate), true));
        m_grid->setItem(row, FuelUse,
                        cell(optionalText(year.averageFuelUse(), text::NumberKind::Litres), true));
        m_grid->setItem(row, NextDeadline, cell(QString(), false));
        m_grid->setItem(row, Service, cell(QString(), false));
        return row;
    };
    for (const VehicleLine& line : m_overview.vehicles) {
        const int row = addRow(vehicleName(line), line.year);
        if (line.nextDeadline)
            m_grid->item(row, NextDeadline)->setText(deadlines::dueText(*line.nextDeadline, today));
        // A red alarm is shown in red and any other level in dark yellow; readableColor is given
        // the table's background to fit the colour to it.
        if (line.service) {
            QTableWidgetItem* alarm = m_grid->item(row, Service);
            alarm->setText(deadlines::dueText(*line.service, today));
            const QColor wanted = line.service->alarm == deadlines::ServiceAlarmLevel::Red
                                      ? QColor(255, 0, 0)
                                      : QColor(128, 128, 0);
            alarm->setForeground(ui::readableColor(wanted, m_grid->palette(), QPalette::Base));
            alarm->setFont(ui::bold(m_grid->font()));
        }
    }
    // This row's index equals the number of vehicles, and the handler of a chosen line recognises
    // it by that, so no row may be added after it or between the vehicles.
    const int all = addRow(kWszystkiePojazdy, m_overview.all);
    for (int column = 0; column < GridColumns; ++column)
        m_grid->item(all, column)->setFont(ui::bold(m_grid->font()));
    // Comes last, as the widths depend on the final texts and on the bold font.
    ui::fitColumnsToContents(m_grid);
}

// Null stands for all vehicles, and also covers an empty selector, whose index is -1. Entry 2
// gives vehicles[1]. The pointer leads into m_overview, so it must not be kept past the next
// reading of a year.
const VehicleLine* TPrzeglad::chosenVehicle() const {
    const int index = m_pojazd->currentIndex();
    return index >= 1 && index <= m_overview.vehicles.size() ? &m_overview.vehicles[index - 1] : nullptr;
}

// Returns a reference into m_overview, which holds until the overview is next read.
const YearFigures& TPrzeglad::chosenFigures() const {
    const VehicleLine* vehicle = chosenVehicle();
    return vehicle ? vehicle->year : m_overview.all;
}

// The title takes the text shown in the selector, while the file name takes the vehicle's own
// name; for an unnamed vehicle the title says "Nr 5" and the registration stays empty.
ChartSubject TPrzeglad::chosenSubject() const {
    const VehicleLine* vehicle = chosenVehicle();
    return {m_pojazd->currentText(), m_overview.year, vehicle ? vehicle->name : QString(),
            reports::businessName(reports::storedOwner(m_context.engine))};
}

// A tab widget without a current page gives index -1, which is taken as the first chart.
ChartKind TPrzeglad::shownChart() const {
    return kChartKinds[std::max(0, m_wykresy->currentIndex())];
}

// Draws the charts of all the tabs, not just the visible one, so changing tabs needs no drawing.
// The palette is read at each call, so the colours are those of the window at that moment.
void TPrzeglad::showCharts() {
    const YearFigures& figures = chosenFigures();
    const ChartSubject subject = chosenSubject();
    for (ChartKind kind : kChartKinds)
        showChart(*m_views[static_cast<int>(kind)],
                  chartSpec(kind, figures, subject, windowColours(palette())));
    // Either value can be missing, and the summary line then shows a dash in its place.
    const std::optional<double> perKm = figures.costPerKm();
    const std::optional<double> fuel = figures.averageFuelUse();
    m_podsumowanie->setText(
        QStringLiteral("%1 km, koszty %2 zł, koszt 1 km %3, średnie zużycie %4")
            .arg(text::numberText(static_cast<double>(figures.yearKm()), text::NumberKind::Kilometres),
                 text::moneyText(figures.yearCosts()),
                 perKm ? text::rateText(*perKm) + QStringLiteral(" zł") : QStringLiteral("–"),
                 fuel ? text::numberText(*fuel, text::NumberKind::Litres) + QStringLiteral(" l/100 km")
                      : QStringLiteral("–")));
}

// Draws the chart again from the figures instead of copying the view, so the picture depends
// neither on the window's size nor on its colours.
QImage TPrzeglad::shownChartImage() const {
    const ui::BusyCursor busy;
    return chartImage(shownChart(), chosenFigures(), chosenSubject(), kPictureSize);
}

// Takes the picture ready made, so that one drawing can serve both the page and the picture file.
report::Pages TPrzeglad::shownChartPages(const QImage& picture) const {
    return chartPages(chartFileName(shownChart(), chosenSubject()), chosenSubject(), picture);
}

void TPrzeglad::ZapiszWykresClick() {
    const QImage picture = shownChartImage();
    // Both forms are handed over, the page and the bare picture, since the chart can be saved as a
    // PDF or a PNG.
    m_output.savePicture(shownChartPages(picture), picture);
}

// The preview gets the same page that saving does, so the printed chart matches the saved one.
void TPrzeglad::DrukujWykresClick() {
    m_output.preview(shownChartPages(shownChartImage()));
}

} // namespace kilostan::overview
