#include "platform/bind/BoundCheckBox.h"

namespace kilostan::bind {

BoundCheckBox::BoundCheckBox(QWidget* parent) : QCheckBox(parent) {}

BoundCheckBox::BoundCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

void BoundCheckBox::showField() {
    const auto shown = field();
    if (!shown)
        setCheckState(Qt::Unchecked);
    else if (shown->isNull())
        setCheckState(Qt::PartiallyChecked);
    else
        setCheckState(shown->asBoolean() ? Qt::Checked : Qt::Unchecked);
}

void BoundCheckBox::nextCheckState() {
    // The tick shown always comes from the field, so a refused write leaves it as it was.
    if (!m_readOnly)
        userChose(!isTicked());
}

} // namespace kilostan::bind
