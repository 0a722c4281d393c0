#pragma once

#include "platform/bind/BoundControl.h"

#include <QDateEdit>
#include <functional>

namespace kilostan::bind {

// A date picker bound to a date field: short date "dd.MM.yyyy" with a drop-down calendar. An
// empty date shows today, as everywhere in the program; a date the user sets goes into the
// field at once.
class BoundDateEdit : public QDateEdit, public BoundControl {
    Q_OBJECT
public:
    explicit BoundDateEdit(QWidget* parent = nullptr);

    // The day shown for an empty date; the program passes its clock in.
    void setToday(std::function<QDate()> today);

protected:
    void showField() override;

private:
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    bool m_showing = false;
};

} // namespace kilostan::bind
