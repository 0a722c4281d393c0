#pragma once

#include "platform/db/Table.h"
#include "platform/report/Report.h"

#include <QStringList>
#include <optional>

namespace kilostan::reports {

struct OwnerFields;
struct PrintRequest;
struct VatFigures;

// The mileage register kept for VAT: the taxpayer, the vehicle, the first and last day and the
// odometer readings of the period, and one line per trip with its driver and readings.
class TWydruk_EwidencjaPrzebieguDlaVat {
public:
    explicit TWydruk_EwidencjaPrzebieguDlaVat(db::Engine& engine);

    // The register of the request's trips, with the owner line given; none when the period has no
    // trip. The readings, the end day and the kilometres of the headings are those of the trips
    // printed.
    std::optional<report::Pages> layOut(const PrintRequest& request, const QString& ownerLine,
                                        report::Progress& progress = report::Progress::none());
    // The entries of the request's register that would not stand, its heading's owner data first,
    // read in the order it prints them; empty when the register is clean.
    QStringList check(const PrintRequest& request, const OwnerFields& owner);

    report::Report& QuickRep1() { return m_report; }
    db::Table& Table1Przejazdy() { return m_trips; }

private:
    void buildTitle();
    void buildColumnHeader();
    void buildDetail();
    void buildSummary();
    void buildFooter();
    void fillHeadings(const VatFigures& figures);

    db::Table m_trips;
    db::Table m_vehicles;
    report::Report m_report;
};

} // namespace kilostan::reports
