#include "reports/Printouts.h"

#include "data/DataLocation.h"
#include "data/Fields.h"
#include "platform/db/Engine.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/Context.h"
#include "platform/ui/Prompter.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/ReportSheets.h"
#include "reports/core/ReportViews.h"
#include "reports/core/VatFigures.h"
#include "reports/core/VatRegisterCheck.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {

Printouts::Printouts(ui::Context& context, report::ReportOutput& output)
    : m_context(context), m_output(output), m_ewidencja(context.engine), m_koszty(context.engine),
      m_rachunki(context.engine), m_vat(context.engine) {}

void Printouts::setEnlargedFont(bool on) {
    m_enlargedFont = on;
    m_ewidencja.setEnlargedFont(on);
}

PrintRequest Printouts::request(int vehicleNumber, int year, int month) const {
    PrintRequest request;
    request.vehicleNumber = vehicleNumber;
    db::Table vehicles(m_context.engine);
    useDataTable(vehicles, QStringLiteral("Pojazdy.db"));
    openVehicle(vehicles, vehicleNumber);
    request.registration = vehicleText(vehicles, field::Nr_rej);
    request.year = year;
    request.month = month;
    request.enlargedFont = m_enlargedFont;
    request.hideVehicleData = m_hideVehicleData;
    return request;
}

OwnerFields Printouts::owner() {
    if (!m_context.engine.tableExists(data::kDataAlias, QStringLiteral("Wlasciciel.DB")))
        return {};
    db::Table owners(m_context.engine);
    useDataTable(owners, QStringLiteral("Wlasciciel.DB"));
    owners.open();
    owners.first();
    return ownerFields(owners);
}

QStringList Printouts::vatFindings(const PrintRequest& request) {
    return m_vat.check(request, owner());
}

// What the check finds is said before the VAT register prints or is saved; the user decides.
std::optional<report::Pages> Printouts::vatPages(const PrintRequest& request) {
    const OwnerFields taxpayer = owner();
    const QStringList findings = m_vat.check(request, taxpayer);
    std::optional<report::Pages> pages = m_vat.layOut(request, vatOwnerLine(taxpayer));
    if (!pages) {
        m_context.prompter.information(QStringLiteral("W wybranym okresie pojazd nie ma przejazdów - "
                                                      "ewidencji przebiegu dla celów VAT nie drukujemy."));
        return std::nullopt;
    }
    if (!findings.isEmpty() &&
        !m_context.prompter.question(vatPrintQuestion(findings), QStringLiteral("WYBIERZ")))
        return std::nullopt;
    return pages;
}

std::optional<report::Pages> Printouts::pages(Zestawienie report, const PrintRequest& request) {
    switch (report) {
    case Ewidencja:
        return m_ewidencja.layOut(request);
    case Koszty:
        return m_koszty.layOut(request);
    case Rachunki:
        return m_rachunki.layOut(request);
    case EwidencjaVat:
        return vatPages(request);
    }
    return std::nullopt;
}

void Printouts::print(Zestawienie report, const PrintRequest& request) {
    if (const std::optional<report::Pages> laidOut = pages(report, request))
        m_output.show(*laidOut, m_withoutPreview);
}

void Printouts::savePdf(Zestawienie report, const PrintRequest& request) {
    if (const std::optional<report::Pages> laidOut = pages(report, request))
        m_output.savePdf(*laidOut);
}

report::Report& Printouts::reportOf(Zestawienie report) {
    switch (report) {
    case Koszty:
        return m_koszty.QuickRep1();
    case Rachunki:
        return m_rachunki.QuickRep1();
    case EwidencjaVat:
        return m_vat.QuickRep1();
    case Ewidencja:
        break;
    }
    return m_ewidencja.QuickRep1();
}

exporting::Sheet Printouts::sheet(Zestawienie report, const PrintRequest& request) {
    const bool trips = report == Ewidencja || report == EwidencjaVat;
    const QString name = printoutName(reportOf(report).name(), request);
    db::Table records(m_context.engine);
    useDataTable(records, trips ? QStringLiteral("Przejazdy.db") : QStringLiteral("Koszty.db"));
    openPeriodRecords(records, request.vehicleNumber, request.year, request.month);
    switch (report) {
    case Koszty:
        return expensesSheet(records, name);
    case Rachunki:
        return billsSheet(records, m_rachunki.accepted(request), request.month, request.year, name);
    case EwidencjaVat:
        return vatRegisterSheet(records, name);
    case Ewidencja:
        break;
    }
    return mileageRegisterSheet(records, name);
}

void Printouts::exportRecords(Zestawienie report, const PrintRequest& request, exporting::FileFormat format) {
    m_output.saveSheet(sheet(report, request), format);
}

} // namespace kilostan::reports
