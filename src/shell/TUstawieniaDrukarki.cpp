/*
 * Keeps one QPrinter for the life of the object and passes it to the set-up dialog, which comes
 * either from the object itself or from the caller.
 */
#include "shell/TUstawieniaDrukarki.h"

#include "platform/report/ReportOutput.h"

#include <QPrinter>

namespace kilostan::shell {

TUstawieniaDrukarki::TUstawieniaDrukarki(QObject* parent)
    : QObject(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_ownDialogs(std::make_unique<report::WidgetPrintDialogs>()), m_dialogs(m_ownDialogs.get()) {
    setObjectName(QStringLiteral("TUstawieniaDrukarki"));
}

// Here m_ownDialogs stays empty, so the caller's dialogs must outlive this object.
TUstawieniaDrukarki::TUstawieniaDrukarki(report::PrintDialogs& dialogs, QObject* parent)
    : QObject(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_dialogs(&dialogs) {
    setObjectName(QStringLiteral("TUstawieniaDrukarki"));
}

// Defined here because the header only declares QPrinter, and unique_ptr needs the full type to
// delete it.
TUstawieniaDrukarki::~TUstawieniaDrukarki() = default;

void TUstawieniaDrukarki::PrinterSetupDialog(QWidget* parent) {
    m_dialogs->printerSetup(*m_printer, parent);
}

} // namespace kilostan::shell
