/*
 * Builds a push button owned by its parent, turning the Latin-1 name into the object name and
 * leaving the tooltip unset for an empty hint.
 */
#include "platform/ui/NamedButton.h"

#include <QPushButton>

namespace kilostan::ui {

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

} // namespace kilostan::ui
