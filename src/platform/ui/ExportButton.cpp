/*
 * Builds a push button with a drop-down menu of export formats and turns each menu choice into a
 * signal. CSV and XLSX share formatChosen, told apart by its argument; PDF has pdfChosen and joins
 * the menu only after offerPdf is called.
 */
#include "platform/ui/ExportButton.h"

#include <QMenu>

namespace kilostan::ui {

ExportButton::ExportButton(QWidget* parent, const char* name, const QString& hint)
    : QPushButton(QStringLiteral("Eksport"), parent) {
    const QString objectName = QString::fromLatin1(name);
    setObjectName(objectName);
    setToolTip(hint);
    // Return in a window's edit box must never open the menu and wait for a choice.
    setAutoDefault(false);
    auto* menu = new QMenu(this);
    m_csv = menu->addAction(QStringLiteral("Do pliku CSV…"));
    m_csv->setObjectName(objectName + QStringLiteral("Csv"));
    m_xlsx = menu->addAction(QStringLiteral("Do pliku XLSX…"));
    m_xlsx->setObjectName(objectName + QStringLiteral("Xlsx"));
    setMenu(menu);
    connect(m_csv, &QAction::triggered, this, [this] { emit formatChosen(exporting::FileFormat::Csv); });
    connect(m_xlsx, &QAction::triggered, this, [this] { emit formatChosen(exporting::FileFormat::Xlsx); });
}

QAction& ExportButton::offerPdf() {
    // A second call finds the action already there and returns it, so the menu gets one PDF entry
    // and one connection.
    if (!m_pdf) {
        m_pdf = menu()->addAction(QStringLiteral("Do pliku PDF…"));
        m_pdf->setObjectName(objectName() + QStringLiteral("Pdf"));
        connect(m_pdf, &QAction::triggered, this, &ExportButton::pdfChosen);
    }
    return *m_pdf;
}

} // namespace kilostan::ui
