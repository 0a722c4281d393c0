// The deadlines window's reminders: which kinds are watched and the colours of their dates.
#include "deadlines/TOpcjeDlaTerminow.h"
#include "deadlines/TOpcjeDlaTerminow_kinds.h"
#include "deadlines/core/DeadlineKinds.h"
#include "platform/bind/BoundCheckBox.h"
#include "platform/bind/DBGrid.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"

#include <QApplication>
#include <QSpinBox>

namespace kilostan::deadlines {

namespace {

// White leaves the switch and shares the final return, so the function still yields a colour for a
// value outside the enum.
QColor colourOf(PickerColour colour) {
    switch (colour) {
    case PickerColour::Red:
        return QColor(255, 0, 0);
    case PickerColour::Grey:
        return QColor(128, 128, 128);
    case PickerColour::White:
        break;
    }
    return QColor(255, 255, 255);
}

} // namespace

// Read from the controls on each call, so a changed number of days takes effect at the next
// colouring. The struct is filled by position, so the order of the three controls matters.
ReminderDays TOpcjeDlaTerminow::reminderDays() const {
    return {m_dniPrzed->value(), m_dniPo->value(), m_koncz->value()};
}

// A closed or empty view counts as not watched, which keeps the flag from being read without a
// current record. The colouring methods then hide the labels and pickers of the kind.
bool TOpcjeDlaTerminow::watched(const Kind& kind) const {
    if (!m_terminy->isOpen() || m_terminy->isEmpty())
        return false;
    return m_terminy->field(kind.flag).asBoolean();
}

// Changes only the Base role on a copy of the picker's palette, so its other colours stay as they
// are.
void TOpcjeDlaTerminow::colourPicker(QDateEdit* picker, const QDate& date) const {
    QPalette palette = picker->palette();
    palette.setColor(QPalette::Base, colourOf(pickerColour(date, m_context.today(), reminderDays())));
    picker->setPalette(palette);
}

void TOpcjeDlaTerminow::PokazRodzajTerminu(const Kind& kind) {
    // Follows the tick box and not the stored flag that watched() reads, so the controls and grid
    // columns react before the record is saved.
    const bool ticked = kind.box->isTicked();
    const int year = m_context.today().year();
    for (int d : kind.dates) {
        QDateEdit* picker = m_dates[d].picker;
        picker->setVisible(ticked);
        // An unticked kind is only hidden: its pickers keep the dates they had.
        if (!ticked || !m_terminy->isOpen() || m_terminy->isEmpty())
            continue;
        const QDate stored = m_terminy->field(m_dates[d].field).asDate();
        // A date outside the current year is not offered again. With today in 2024, a stored
        // 10.05.2023 makes the picker show today, while a stored 10.05.2024 is shown as it is.
        setPickerDate(picker, stored.isValid() && stored.year() == year ? stored : m_context.today());
    }
    for (QLabel* label : kind.labels)
        label->setVisible(ticked);
    for (int column : kind.gridColumns) {
        m_gridTerminy->setColumnHidden(column, !ticked);
        if (ticked)
            m_gridTerminy->setColumnWidth(column, kDeadlineColumnWidth);
    }
}

void TOpcjeDlaTerminow::KolorujTerminy() {
    // Taken from the application and not from a picker, whose own Base may still hold an earlier
    // reminder colour.
    const QColor window = QApplication::palette().color(QPalette::Base);
    for (const DateControls& date : m_dates) {
        date.picker->show();
        if (date.firstOrSingle) {
            QPalette palette = date.picker->palette();
            palette.setColor(QPalette::Base, window);
            date.picker->setPalette(palette);
        }
    }
    // Runs after the loop above has shown every picker, so the kinds not watched are hidden again
    // here and the watched ones get their colour over the reset one.
    for (const Kind& kind : m_kinds) {
        const bool isWatched = watched(kind);
        for (QLabel* label : kind.labels)
            label->setVisible(isWatched);
        for (int d : kind.dates) {
            m_dates[d].picker->setVisible(isWatched);
            if (isWatched)
                colourPicker(m_dates[d].picker, m_terminy->field(m_dates[d].field).asDate());
        }
    }
}

void TOpcjeDlaTerminow::KolorujDaty() {
    for (const Kind& kind : m_kinds) {
        const bool isWatched = watched(kind);
        for (QLabel* label : kind.labels)
            label->setVisible(isWatched);
        for (int d : kind.dates) {
            m_dates[d].picker->setVisible(isWatched);
            // Uses the date now in the picker, where KolorujTerminy uses the stored field, so an
            // edited date is coloured before it is saved.
            if (isWatched)
                colourPicker(m_dates[d].picker, m_dates[d].picker->date());
        }
    }
}

void TOpcjeDlaTerminow::gridRowStyle(const db::Table& terminy, int row, QColor& foreground) const {
    if (terminy.state() != db::TableState::Browse) {
        foreground = Qt::transparent; // a record being entered is not flagged by half-typed dates
        return;
    }
    // Reads the cells of the row being styled and not the current record, so painting the grid
    // does not move the table. A missing column gives an invalid value, which counts as not
    // watched or as no date.
    const QList<WatchedDeadline> kinds = watchedDeadlines([&terminy, row](const QString& field) {
        const int index = terminy.fieldIndex(field);
        return index < 0 ? QVariant() : terminy.rowValue(row, index);
    });
    switch (rowColour(kinds, m_context.today(), reminderDays())) {
    case RowColour::Red:
        foreground = QColor(255, 0, 0);
        break;
    case RowColour::Grey:
        foreground = QColor(128, 128, 128);
        break;
    // The colour passed in by the caller stays untouched.
    case RowColour::Normal:
        break;
    }
}

} // namespace kilostan::deadlines
