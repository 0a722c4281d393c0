#pragma once

#include "platform/export/Sheet.h"

#include <QPushButton>

class QAction;

namespace kilostan::ui {

// "Eksport": a button whose menu offers the file formats, "Do pliku CSV…" and "Do pliku XLSX…"
// (actions named after the button with "Csv" and "Xlsx" added, for tests and assistive
// technology). Choosing one says which.
class ExportButton : public QPushButton {
    Q_OBJECT
public:
    ExportButton(QWidget* parent, const char* name, const QString& hint);

    QAction& csvAction() { return *m_csv; }
    QAction& xlsxAction() { return *m_xlsx; }

signals:
    void formatChosen(kilostan::exporting::FileFormat format);

private:
    QAction* m_csv = nullptr;
    QAction* m_xlsx = nullptr;
};

} // namespace kilostan::ui
