#pragma once

#include <QObject>
#include <memory>

class QPrinter;
class QWidget;

namespace kilostan::shell {

// Holds the printer that every printout uses and its set-up dialog.
class TUstawieniaDrukarki : public QObject {
    Q_OBJECT
public:
    explicit TUstawieniaDrukarki(QObject* parent = nullptr);
    ~TUstawieniaDrukarki() override;

    QPrinter& printer() { return *m_printer; }
    // The platform's printer set-up dialog over the given window.
    void PrinterSetupDialog(QWidget* parent);

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace kilostan::shell
