#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;

namespace kilostan::ui {

// A choice of items shown as radio buttons in a titled frame, with the index of the ticked one.
class RadioGroup : public QWidget {
    Q_OBJECT
public:
    RadioGroup(const char* name, const QString& title, const QStringList& items, QWidget* parent);
    int itemIndex() const;
    void setItemIndex(int index);
signals:
    void clicked(int index);

private:
    QButtonGroup* m_group;
};

} // namespace kilostan::ui
