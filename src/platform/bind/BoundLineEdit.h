#pragma once

#include "platform/bind/BoundControl.h"

#include <QLineEdit>

namespace kilostan::bind {

// An edit box bound to a field. Typing puts the record into edit state; the text goes into
// the field when the editing is finished or the record is stored, so a value the field cannot
// take is reported then (by the post, or by the box's data source when the editing finishes).
class BoundLineEdit : public QLineEdit, public BoundControl {
    Q_OBJECT
public:
    explicit BoundLineEdit(QWidget* parent = nullptr);

    // For fields shown in a fixed form (money with two decimals): the text for a value.
    using BoundControl::setDisplayText;

protected:
    void showField() override;
    QVariant typedValue() const override { return text(); }
};

} // namespace kilostan::bind
