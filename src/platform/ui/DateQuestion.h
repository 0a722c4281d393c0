#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;

namespace kilostan::ui {

// A small modal window that asks for one date with a drop-down calendar: "OK" hands the date to
// whoever listens to dateChosen and closes, "Anuluj" closes and changes nothing. It works the same
// whether it is shown modally or, in tests, only shown.
class DateQuestion : public QDialog {
    Q_OBJECT
public:
    DateQuestion(const QString& caption, const QString& label, QWidget* parent = nullptr);

    // Starts the picker at this date before the window is shown.
    void propose(const QDate& date);
    QDateEdit& picker() { return *m_picker; }

signals:
    void dateChosen(const QDate& date);

private:
    QDateEdit* m_picker = nullptr;
};

} // namespace kilostan::ui
