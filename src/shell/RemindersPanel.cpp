/*
 * Lists the reminders and turns a chosen line into the vehicleChosen signal. The vehicle's number
 * travels in the item's UserRole data, stored by showReminders and read back when the line is
 * chosen.
 */
#include "shell/RemindersPanel.h"

namespace kilostan::shell {

RemindersPanel::RemindersPanel(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("PrzypomnieniaPanel"));
    setAccessibleName(QStringLiteral("Przypomnienia o terminach"));
    setToolTip(QStringLiteral("Kliknięcie otwiera terminy i koszty wybranego pojazdu"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMaximumHeight(120);
    hide();
    const auto choose = [this](QListWidgetItem* item) {
        emit vehicleChosen(item->data(Qt::UserRole).toInt());
    };
    // A click covers the mouse; activation brings in the keyboard, such as Enter on the current
    // line.
    connect(this, &QListWidget::itemClicked, this, choose);
    connect(this, &QListWidget::itemActivated, this, choose);
}

void RemindersPanel::showReminders(const QList<deadlines::DueReminder>& reminders, const QDate& today) {
    // Deletes the old items, so each call replaces the whole list.
    clear();
    for (const deadlines::DueReminder& reminder : reminders) {
        auto* item = new QListWidgetItem(deadlines::reminderText(reminder, today), this);
        item->setData(Qt::UserRole, reminder.vehicle);
        // Every urgency other than Soon is shown in red.
        if (reminder.urgency != deadlines::Urgency::Soon)
            item->setForeground(QColor(255, 0, 0));
    }
    setVisible(!reminders.isEmpty());
}

} // namespace kilostan::shell
