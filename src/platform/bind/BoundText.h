#pragma once

#include "platform/bind/BoundControl.h"

#include <QLabel>

namespace kilostan::bind {

// A text shown from a field; the user cannot change it.
class BoundText : public QLabel, public BoundControl {
    Q_OBJECT
public:
    explicit BoundText(QWidget* parent = nullptr);

    using BoundControl::setDisplayText;

protected:
    void showField() override { setText(displayedText()); }
};

} // namespace kilostan::bind
