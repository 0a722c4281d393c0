#pragma once

#include <QObject>
#include <memory>

class QPrinter;
class QWidget;

namespace kilostan::report {
class PrintDialogs;
}

namespace kilostan::shell {

// Holds the one printer that every printout uses, so that the choice made in its set-up dialog
// applies to all later printing.
class TUstawieniaDrukarki : public QObject {
    Q_OBJECT
public:
    // With the real dialogs.
    explicit TUstawieniaDrukarki(QObject* parent = nullptr);
    // With the given dialogs (tests script them).
    explicit TUstawieniaDrukarki(report::PrintDialogs& dialogs, QObject* parent = nullptr);
    ~TUstawieniaDrukarki() override;

    QPrinter& printer() { return *m_printer; }
    report::PrintDialogs& dialogs() { return *m_dialogs; }
    // The platform's printer set-up dialog over the given window.
    void PrinterSetupDialog(QWidget* parent);

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<report::PrintDialogs> m_ownDialogs;
    report::PrintDialogs* m_dialogs;
};

} // namespace kilostan::shell
