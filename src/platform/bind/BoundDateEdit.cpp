#include "platform/bind/BoundDateEdit.h"

#include <QScopedValueRollback>

namespace kilostan::bind {

BoundDateEdit::BoundDateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    // A date typed digit by digit goes into the field once, when the user is done with it.
    setKeyboardTracking(false);
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (!m_showing)
            userChose(date);
    });
}

void BoundDateEdit::setToday(std::function<QDate()> today) {
    m_today = std::move(today);
    showField();
}

void BoundDateEdit::showField() {
    const auto shown = field();
    QScopedValueRollback showing(m_showing, true);
    setDate(shown && !shown->isNull() ? shown->asDate() : m_today());
}

} // namespace kilostan::bind
