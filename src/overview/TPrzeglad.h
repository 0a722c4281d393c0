#pragma once

#include "overview/OverviewCharts.h"
#include "overview/core/YearOverview.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace kilostan::doc {
class RegisterData;
}
namespace kilostan::report {
class ReportOutput;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::overview {

// "PRZEGLĄD": a year of every vehicle at a glance. For the chosen year and vehicle (or all of
// them) the kilometres, the costs by expense kind and the fuel use as charts, each saved as a PNG
// or PDF and printed through the preview; beneath, a table of every vehicle with its year's
// figures, its next deadline and its service alarm. The figures are the register's (YearOverview).
class TPrzeglad : public QDialog {
    Q_OBJECT
public:
    TPrzeglad(ui::Context& context, doc::RegisterData& data, report::ReportOutput& output,
              QWidget* parent = nullptr);

    // Opens on the register's year (the latest year with a period while the register has chosen
    // none) and every vehicle; the periods view is open.
    void pokaz();

    QComboBox& ComboBoxRok() { return *m_rok; }
    QComboBox& ComboBoxPojazd() { return *m_pojazd; }
    QTabWidget& PageControlWykresy() { return *m_wykresy; }
    QTableWidget& GridPojazdy() { return *m_grid; }
    const QLabel& LabelPodsumowanie() const { return *m_podsumowanie; }
    const YearOverview& overview() const { return m_overview; }
    // The chart of the page shown.
    ChartKind shownChart() const;
    // The view of a chart: a QChartView, made by the charts module.
    const QWidget& chartView(ChartKind kind) const { return *m_views[static_cast<int>(kind)]; }

    void ComboBoxRokChange();
    void ComboBoxPojazdChange();
    // "Zapisz wykres": the chart shown into a PNG or PDF file.
    void ZapiszWykresClick();
    // "Drukuj wykres": the chart shown in the print preview.
    void DrukujWykresClick();

private:
    QWidget* buildSelectors();
    QWidget* buildCharts();
    QWidget* buildGrid();
    QWidget* buildButtons();
    void fillVehicles();
    void fillGrid();
    void showCharts();
    // The vehicle chosen; none for all of them.
    const VehicleLine* chosenVehicle() const;
    // The figures of the vehicle chosen, or of all vehicles.
    const YearFigures& chosenFigures() const;
    ChartSubject chosenSubject() const;
    report::Pages shownChartPages(const QImage& picture) const;
    QImage shownChartImage() const;

    ui::Context& m_context;
    doc::RegisterData& m_data;
    report::ReportOutput& m_output;
    YearOverview m_overview;
    QComboBox* m_rok = nullptr;
    QComboBox* m_pojazd = nullptr;
    QLabel* m_podsumowanie = nullptr;
    QTabWidget* m_wykresy = nullptr;
    std::array<QWidget*, 3> m_views{};
    QTableWidget* m_grid = nullptr;
};

} // namespace kilostan::overview
