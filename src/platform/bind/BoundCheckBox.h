#pragma once

#include "platform/bind/BoundControl.h"

#include <QCheckBox>

namespace kilostan::bind {

// A check box bound to a boolean field. An empty field shows greyed and counts as unticked;
// a click (mouse or keyboard) puts the record into edit state and writes True or False.
class BoundCheckBox : public QCheckBox, public BoundControl {
    Q_OBJECT
public:
    explicit BoundCheckBox(QWidget* parent = nullptr);
    explicit BoundCheckBox(const QString& text, QWidget* parent = nullptr);

    bool isTicked() const { return checkState() == Qt::Checked; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

protected:
    void showField() override;
    void nextCheckState() override;

private:
    bool m_readOnly = false;
};

} // namespace kilostan::bind
