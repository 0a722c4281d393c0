#pragma once

#include "platform/bind/BoundControl.h"

#include <QComboBox>

namespace kilostan::bind {

// An editable drop-down bound to a field: the user picks an item of its fixed list or types
// any other text; the text is stored like a bound edit's, a pick goes into the field at once.
class BoundComboBox : public QComboBox, public BoundControl {
    Q_OBJECT
public:
    explicit BoundComboBox(QWidget* parent = nullptr);

protected:
    void showField() override;
    QVariant typedValue() const override { return currentText(); }
};

} // namespace kilostan::bind
