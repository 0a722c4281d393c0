#include "platform/ui/WindowParts.h"

#include <QLabel>

namespace kilostan::ui {

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

bind::GridColumn titledColumn(const QString& field, const QString& title, int width) {
    bind::GridColumn column(field, title, width);
    column.titleBold = true;
    column.titleColor = kHeadingRed;
    return column;
}

} // namespace kilostan::ui
