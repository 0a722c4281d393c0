/*
 * Turns a vehicle, a period and a chosen report into pages for preview, printer or PDF file, or
 * into a sheet for a spreadsheet. A caller first has request() gather the registration and the
 * options into a PrintRequest, then hands it to one of the output methods. Printing and PDF saving
 * share pages(), which lays the report out and yields nothing when the user cancelled or the VAT
 * register is not to be printed. The spreadsheet route bypasses the layout and reads the period's
 * records itself.
 */
#include "reports/Printouts.h"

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

// Context and output are kept by reference, so both must outlive this object; the four reports
// work on the same engine.
Printouts::Printouts(ui::Context& context, report::ReportOutput& output)
    : m_context(context), m_output(output), m_ewidencja(context.engine), m_koszty(context.engine),
      m_rachunki(context.engine), m_vat(context.engine) {}

void Printouts::setEnlargedFont(bool on) {
    // Kept for later requests and also handed to the mileage register at once. A request built
    // before the change still carries the old value.
    m_enlargedFont = on;
    m_ewidencja.setEnlargedFont(on);
}

PrintRequest Printouts::request(int vehicleNumber, int year, int month) const {
    PrintRequest request;
    request.vehicleNumber = vehicleNumber;
    // The registration is read when the request is made, from a table local to this call; a
    // request already built does not follow later changes to the vehicle.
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

QStringList Printouts::vatFindings(const PrintRequest& request) {
    // Takes the taxpayer from the same stored data as vatPages, so the check on demand and the one
    // before printing judge the same owner.
    return m_vat.check(request, storedOwner(m_context.engine));
}

// What the check finds is said before the VAT register prints or is saved; the user decides.
std::optional<report::Pages> Printouts::vatPages(const PrintRequest& request, report::Progress& progress) {
    const OwnerFields taxpayer = storedOwner(m_context.engine);
    // The findings are gathered first but shown only after the layout, so a cancelled run or a
    // period without trips ends without the question.
    const QStringList findings = m_vat.check(request, taxpayer);
    std::optional<report::Pages> pages = m_vat.layOut(request, vatOwnerLine(taxpayer), progress);
    // Asked before looking at the pages, so that a cancelled layout is not reported as a period
    // without trips.
    if (progress.cancelled())
        return std::nullopt;
    if (!pages) {
        m_context.prompter.information(QStringLiteral("W wybranym okresie pojazd nie ma przejazdów - "
                                                      "ewidencji przebiegu dla celów VAT nie drukujemy."));
        return std::nullopt;
    }
    // Without findings the question is skipped and the pages go out directly; with them, a refusal
    // drops pages already laid out.
    if (!findings.isEmpty() &&
        !m_context.prompter.question(vatPrintQuestion(findings), QStringLiteral("WYBIERZ")))
        return std::nullopt;
    return pages;
}

std::optional<report::Pages> Printouts::pages(Zestawienie report, const PrintRequest& request,
                                              report::Progress& progress) {
    std::optional<report::Pages> laidOut;
    switch (report) {
    case Ewidencja:
        laidOut = m_ewidencja.layOut(request, progress);
        break;
    case Koszty:
        laidOut = m_koszty.layOut(request, progress);
        break;
    case Rachunki:
        laidOut = m_rachunki.layOut(request, progress);
        break;
    case EwidencjaVat:
        laidOut = vatPages(request, progress);
        break;
    }
    // Whatever a cancelled layout returned is dropped here, for all four reports, so callers need
    // only test for an empty result.
    if (progress.cancelled())
        return std::nullopt;
    return laidOut;
}

void Printouts::print(Zestawienie report, const PrintRequest& request) {
    std::unique_ptr<report::Progress> progress = m_output.progress();
    const std::optional<report::Pages> laidOut = pages(report, request, *progress);
    if (!laidOut)
        return;
    // Direct printing goes on with the progress begun for the layout, which is why it is released
    // only on the preview path.
    if (m_withoutPreview) {
        m_output.print(*laidOut, progress.get());
        return;
    }
    progress.reset(); // the preview shows the pages itself
    m_output.preview(*laidOut);
}

void Printouts::savePdf(Zestawienie report, const PrintRequest& request) {
    const std::unique_ptr<report::Progress> progress = m_output.progress();
    // An empty result needs no message here: the user either cancelled or has already been
    // answered in vatPages.
    if (const std::optional<report::Pages> laidOut = pages(report, request, *progress))
        m_output.savePdf(*laidOut, progress.get());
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
    // Ewidencja leaves the switch by its break and is served here, which also gives the function a
    // return after the switch.
    return m_ewidencja.QuickRep1();
}

exporting::Sheet Printouts::sheet(Zestawienie report, const PrintRequest& request) {
    // Both registers are built from trips, the cost and bill reports from costs: Rachunki, for
    // example, opens Koszty.db.
    const bool trips = report == Ewidencja || report == EwidencjaVat;
    // printoutName gets the report's own name and the request, as in namedPages.
    const QString name = printoutName(reportOf(report).name(), request);
    db::Table records(m_context.engine);
    useDataTable(records, trips ? QStringLiteral("Przejazdy.db") : QStringLiteral("Koszty.db"));
    openPeriodRecords(records, request.vehicleNumber, request.year, request.month);
    switch (report) {
    case Koszty:
        return expensesSheet(records, name);
    case Rachunki:
        // The bills need computed figures besides the records. Month comes before year here, the
        // reverse of the call that opens the records.
        return billsSheet(records, m_rachunki.figures(request), request.month, request.year, name);
    case EwidencjaVat:
        return vatRegisterSheet(records, name);
    case Ewidencja:
        break;
    }
    return mileageRegisterSheet(records, name);
}

void Printouts::exportRecords(Zestawienie report, const PrintRequest& request, exporting::FileFormat format) {
    // This path does not pass through vatPages, so its question about the findings is not asked
    // for an export.
    m_output.saveSheet(sheet(report, request), format);
}

} // namespace kilostan::reports
