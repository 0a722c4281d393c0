#include "platform/bind/BoundMemo.h"

#include <QScopedValueRollback>

namespace kilostan::bind {

BoundMemo::BoundMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // The text edit tells no typing from setting the text, hence the flag around the latter.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            userTyped();
    });
}

void BoundMemo::showField() {
    const QString shown = displayedText();
    if (toPlainText() == shown)
        return;
    QScopedValueRollback showing(m_showing, true);
    setPlainText(shown);
}

void BoundMemo::focusOutEvent(QFocusEvent* event) {
    userFinished();
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace kilostan::bind
