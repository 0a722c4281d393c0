#include "platform/bind/BoundText.h"

namespace kilostan::bind {

BoundText::BoundText(QWidget* parent) : QLabel(parent) {
    // Field values are shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
}

} // namespace kilostan::bind
