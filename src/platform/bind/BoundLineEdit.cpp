#include "platform/bind/BoundLineEdit.h"

namespace kilostan::bind {

BoundLineEdit::BoundLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { userTyped(); });
    connect(this, &QLineEdit::editingFinished, this, [this] { userFinished(); });
}

void BoundLineEdit::showField() {
    const QString shown = displayedText();
    // Setting the same text again would move the cursor of a box the user is in.
    if (text() != shown)
        setText(shown);
}

} // namespace kilostan::bind
