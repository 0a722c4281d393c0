#pragma once

#include "platform/bind/DataSource.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QToolButton;

namespace kilostan::ui {
class Prompter;
}

namespace kilostan::bind {

// A bar of ten buttons over a data source's table: moving, adding, deleting (after the user's
// confirmation), editing, storing, cancelling and re-reading. A button is enabled only where
// its action makes sense; every action's error is shown by the prompter.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum class Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

    explicit DBNavigator(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return m_source; }
    // Without one, the data source's.
    void setPrompter(ui::Prompter* prompter) { m_prompter = prompter; }
    // The hints of the ten buttons in the order of Button; the program's usual ones until set.
    void setHints(const QStringList& hints);
    QToolButton* button(Button which) const { return m_buttons[static_cast<int>(which)]; }

private:
    void run(Button which);
    void updateButtons();

    QPointer<DataSource> m_source;
    ui::Prompter* m_prompter = nullptr;
    QList<QToolButton*> m_buttons;
};

} // namespace kilostan::bind
