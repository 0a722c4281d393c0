#pragma once

#include "platform/bind/BoundControl.h"

#include <QPlainTextEdit>

namespace kilostan::bind {

// A multi-line text bound to a memo or string field; typed text is stored like a bound edit's.
class BoundMemo : public QPlainTextEdit, public BoundControl {
    Q_OBJECT
public:
    explicit BoundMemo(QWidget* parent = nullptr);

protected:
    void showField() override;
    QVariant typedValue() const override { return toPlainText(); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_showing = false;
};

} // namespace kilostan::bind
