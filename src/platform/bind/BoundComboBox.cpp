#include "platform/bind/BoundComboBox.h"

#include <QLineEdit>

namespace kilostan::bind {

BoundComboBox::BoundComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Typed values go into the field, not into the fixed list.
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { userTyped(); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { userFinished(); });
    connect(this, &QComboBox::activated, this, [this] {
        userTyped();
        userFinished();
    });
}

void BoundComboBox::showField() {
    const QString shown = displayedText();
    if (currentText() == shown && currentIndex() == findText(shown))
        return;
    // The list row follows the value when the value is one of the items.
    setCurrentIndex(findText(shown));
    setEditText(shown);
}

} // namespace kilostan::bind
