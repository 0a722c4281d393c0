#pragma once

#include "deadlines/core/DueReminders.h"

#include <QListWidget>

namespace kilostan::shell {

// The main window's list of the deadlines due or overdue, one line a reminder; hidden while
// there is nothing to remind of. Choosing a line asks for the deadlines of its vehicle.
class RemindersPanel : public QListWidget {
    Q_OBJECT
public:
    explicit RemindersPanel(QWidget* parent = nullptr);

    void showReminders(const QList<deadlines::DueReminder>& reminders, const QDate& today);

signals:
    void vehicleChosen(int nrKolPojazdu);
};

} // namespace kilostan::shell
