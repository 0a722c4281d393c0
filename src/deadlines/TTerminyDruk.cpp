/*
 * Builds the printed list of one vehicle's deadlines and costs. The constructor fixes the bands
 * once and binds the report to the deadline table, so the detail band repeats for each of its
 * records. layOut() then fills in the vehicle's description and produces the pages.
 */
#include "deadlines/TTerminyDruk.h"

#include "data/Fields.h"
#include "deadlines/DeadlineReportParts.h"
#include "platform/db/Table.h"

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

using report::Align;
using report::BandKind;

namespace {

const QString kDanePojazdu = field::Dane_Poj_Wszystko;

} // namespace

TTerminyDruk::TTerminyDruk(db::Table& terminy, db::Table& vehicles)
    : m_terminy(terminy), m_vehicles(vehicles),
      m_report(QStringLiteral("Terminy_Pojazdu"), QStringLiteral("TERMINY I KOSZTY POJAZDÓW")) {
    m_report.setTable(&m_terminy);
    report::Band& title = m_report.addBand(BandKind::Title, 44);
    frameBand(title, 44);
    title.label({0, 3, 718, 20}, QStringLiteral("Zestawienie Terminów i Kosztów dla Pojazdu"),
                serif(12, true), Align::Center);
    // Starts empty and is named so that layOut() can find it and put in the vehicle that is
    // current at that moment.
    title.label({0, 25, 718, 16}, QString(), serif(10), Align::Center).name = kDanePojazdu;
    columnHeadings(m_report.addBand(BandKind::ColumnHeader, 36));
    deadlineRow(m_report.addBand(BandKind::Detail, 16));
    costTotals(m_report.addBand(BandKind::Summary, 18));
    m_report.addBand(BandKind::PageFooter, 20);
}

std::optional<report::Pages> TTerminyDruk::layOut() {
    if (!m_terminy.isOpen() || m_terminy.isEmpty())
        return std::nullopt;
    m_report.element(kDanePojazdu).text =
        m_vehicles.isEmpty() ? QString() : m_vehicles.field(kDanePojazdu).asString();
    // Lives until the return, so it spans the whole layout, which walks through the table shown in
    // the window.
    KeepPlace keep(m_terminy);
    return m_report.layOut();
}

} // namespace kilostan::deadlines
