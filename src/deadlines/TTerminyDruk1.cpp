/*
 * Builds the printed list of all vehicles with their deadlines and costs. The report runs over the
 * vehicles' table, and under each vehicle a sub-detail band runs over the deadline records linked
 * to it. The bands are set up once, and layOut() decides for each printing whether the totals
 * appear.
 */
#include "deadlines/TTerminyDruk1.h"

#include "data/Fields.h"
#include "deadlines/DeadlineReportParts.h"
#include "platform/db/Table.h"

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

using report::Align;
using report::BandKind;

TTerminyDruk1::TTerminyDruk1(db::Table& vehicles, db::Table& terminy)
    : m_vehicles(vehicles), m_terminy(terminy),
      m_report(QStringLiteral("Terminy_Pojazdow"), QStringLiteral("TERMINY I KOSZTY POJAZDÓW")) {
    m_report.setTable(&m_vehicles);
    report::Band& title = m_report.addBand(BandKind::Title, 28);
    frameBand(title, 28);
    title.label({0, 3, 718, 20}, QStringLiteral("Zestawienie Terminów i Kosztów dla Pojazdów"),
                serif(12, true), Align::Center);
    columnHeadings(m_report.addBand(BandKind::ColumnHeader, 36));
    report::Band& vehicle = m_report.addBand(BandKind::Detail, 18);
    frameBand(vehicle, 18);
    vehicle.data({4, 2, 710, 14}, field::Dane_Poj_Wszystko, serif(10));
    report::Band& records = m_report.addBand(BandKind::SubDetail, 16);
    records.setRecords(&m_terminy);
    deadlineRow(records);
    costTotals(m_report.addBand(BandKind::Summary, 18), &m_terminy);
    m_report.addBand(BandKind::PageFooter, 20);
}

std::optional<report::Pages> TTerminyDruk1::layOut(bool withTotals) {
    if (!m_vehicles.isOpen() || m_vehicles.isEmpty())
        return std::nullopt;
    // Set on every call, because the report is kept between printings and would otherwise hold the
    // previous choice.
    m_report.band(BandKind::Summary)->setEnabled(withTotals);
    // The deadline view follows the vehicle: it goes back to its record after the vehicle.
    KeepPlace keepRecord(m_terminy);
    // Locals are destroyed in reverse order, so the vehicle, declared last, is restored first.
    // Swapping the two lines would reverse that.
    KeepPlace keepVehicle(m_vehicles);
    return m_report.layOut();
}

} // namespace kilostan::deadlines
