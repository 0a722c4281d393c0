/*
 * Owns the one high-resolution printer and lets the user adjust it in place through the platform's
 * print dialog.
 */
#include "shell/Ustawienia_Drukarka.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kilostan::shell {

TUstawieniaDrukarki::TUstawieniaDrukarki(QObject* parent)
    : QObject(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("TUstawieniaDrukarki"));
}

// Defined here, where QPrinter is a complete type, because the unique_ptr must be able to delete
// it.
TUstawieniaDrukarki::~TUstawieniaDrukarki() = default;

void TUstawieniaDrukarki::PrinterSetupDialog(QWidget* parent) {
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Ustawienie drukarki"));
    dialog.exec();
}

} // namespace kilostan::shell
