#pragma once

#include "platform/export/Sheet.h"

#include <QPushButton>

class QAction;

namespace kilostan::ui {

// "Eksport": a button whose menu offers the file formats, "Do pliku CSV…" and "Do pliku XLSX…"
// (actions named after the button with "Csv" and "Xlsx" added, for tests and assistive
// technology), and on request "Do pliku PDF…" for the page's printout. Choosing one says which.
class ExportButton : public QPushButton {
    Q_OBJECT
public:
    ExportButton(QWidget* parent, const char* name, const QString& hint);

    QAction& csvAction() { return *m_csv; }
    QAction& xlsxAction() { return *m_xlsx; }
    // Adds "Do pliku PDF…" (named after the button with "Pdf" added) for a page whose printout
    // can go straight to a PDF file.
    QAction& offerPdf();

signals:
    void formatChosen(kilostan::exporting::FileFormat format);
    void pdfChosen();

private:
    QAction* m_csv = nullptr;
    QAction* m_xlsx = nullptr;
    QAction* m_pdf = nullptr;
};

} // namespace kilostan::ui
