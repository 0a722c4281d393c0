/*
 * Shows a list of texts as exclusive radio buttons in a titled frame and reports the choice by its
 * position in that list.
 */
#include "platform/ui/RadioGroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kilostan::ui {

RadioGroup::RadioGroup(const char* name, const QString& title, const QStringList& items, QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this)) {
    setObjectName(QString::fromLatin1(name));
    auto* frame = new QGroupBox(title, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], frame);
        // The position doubles as the button's id, so checkedId() and idClicked give the item
        // index with no lookup.
        m_group->addButton(radio, i);
        inner->addWidget(radio);
    }
    // Ticking the first item means a choice always exists; items must hold at least one entry.
    m_group->button(0)->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const {
    return m_group->checkedId();
}

// An index without a button leaves the choice as it was. Setting it from code does not emit
// clicked, which follows only clicks.
void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* radio = m_group->button(index))
        radio->setChecked(true);
}

} // namespace kilostan::ui
