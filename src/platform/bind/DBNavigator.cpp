/*
 * Builds a row of tool buttons from one table of names and pictures and turns their clicks into
 * calls on the data source's table. The position in kLooks ties everything together: it is the
 * button's index in m_buttons, its Button value, the place of its hint and its place in the
 * enabled list. Clicks go down through run() to the table; changes come back as the data source's
 * signals, which lead to updateButtons().
 */
#include "platform/bind/DBNavigator.h"

#include "platform/bind/DataSource.h"
#include "platform/bind/Deletion.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LazyIcon.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace kilostan::bind {
namespace {

// What differs from button to button; either icon or glyph is used, never both.
struct Look {
    const char* name;
    QStyle::StandardPixmap icon; // SP_CustomBase: the glyph instead
    const char* glyph;
};

// In the order of DBNavigator::Button.
const Look kLooks[] = {
    {"First", QStyle::SP_MediaSkipBackward, ""},   {"Prior", QStyle::SP_ArrowLeft, ""},
    {"Next", QStyle::SP_ArrowRight, ""},           {"Last", QStyle::SP_MediaSkipForward, ""},
    {"Insert", QStyle::SP_CustomBase, "+"},        {"Delete", QStyle::SP_CustomBase, "\u2212"},
    {"Edit", QStyle::SP_CustomBase, "\u25b2"},     {"Post", QStyle::SP_DialogApplyButton, ""},
    {"Cancel", QStyle::SP_DialogCancelButton, ""}, {"Refresh", QStyle::SP_BrowserReload, ""},
};

// The hints every navigator bar of the program shows unless its window gives others.
QStringList standardHints() {
    // Matched to the buttons by position alone, so the order has to stay that of
    // DBNavigator::Button.
    return {QStringLiteral("Pierwsza pozycja"),           QStringLiteral("Poprzednia pozycja"),
            QStringLiteral("Następna pozycja"),           QStringLiteral("Ostatnia pozycja"),
            QStringLiteral("Dodanie nowej pozycji"),      QStringLiteral("Usunięcie zaznaczonej pozycji"),
            QStringLiteral("Edycja zaznaczonej pozycji"), QStringLiteral("Zapisanie zmian"),
            QStringLiteral("Anulowanie zmian"),           QStringLiteral("Odswieżenie tablicy")};
}

} // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < static_cast<int>(std::size(kLooks)); ++i) {
        const Look& look = kLooks[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(look.name));
        if (look.icon == QStyle::SP_CustomBase)
            button->setText(QString::fromUtf8(look.glyph));
        else
            button->setIcon(ui::lazyStandardIcon(look.icon, button));
        // The loop index is captured by value and cast to Button, so a row added to or moved in
        // kLooks needs the same change in the enum.
        connect(button, &QToolButton::clicked, this, [this, i] { run(static_cast<Button>(i)); });
        layout->addWidget(button);
        m_buttons << button;
    }
    setHints(standardHints());
    updateButtons();
}

void DBNavigator::setDataSource(DataSource* source) {
    // Without this the bar would go on reacting to the former source, and setting the same source
    // twice would connect it twice.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source)
        for (auto signal : {&DataSource::tableChanged, &DataSource::rowsChanged, &DataSource::currentChanged,
                            &DataSource::stateChanged})
            connect(source, signal, this, &DBNavigator::updateButtons);
    // The new source may already have an open table and send no signal, so the state is read at
    // once.
    updateButtons();
}

void DBNavigator::setHints(const QStringList& hints) {
    // A list shorter than the bar leaves the remaining hints as they were; surplus hints are
    // ignored.
    for (int i = 0; i < m_buttons.size() && i < hints.size(); ++i) {
        m_buttons[i]->setToolTip(hints[i]);
        // The hint is what a screen reader says of a button that shows only a picture.
        m_buttons[i]->setAccessibleName(hints[i]);
    }
}

void DBNavigator::updateButtons() {
    const db::Table* table = m_source ? m_source->table() : nullptr;
    const bool open = table && table->isOpen();
    const bool filled = open && !table->isEmpty();
    // Depends on open, not on filled, so Post and Cancel don't hinge on the number of records.
    const bool editing = open && table->isEditing();
    const bool canGoBack = filled && table->currentRow() > 0;
    // Rows count from 0: with 5 records, row 3 gives 3 < 4 and Next is enabled, row 4 gives 4 < 4
    // and it is not. With a single record both directions are off.
    const bool canGoOn = filled && table->currentRow() < table->recordCount() - 1;
    // Positions follow Button: First, Prior, Next, Last, Insert, then Delete, Edit, Post, Cancel,
    // Refresh.
    const bool enabled[] = {canGoBack, canGoBack,          canGoOn, canGoOn, open,
                            filled,    filled && !editing, editing, editing, open};
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setEnabled(enabled[i]);
}

void DBNavigator::run(Button which) {
    db::Table* table = m_source ? m_source->table() : nullptr;
    if (!table)
        return;
    // A table was found, so m_source is not null here.
    ui::Prompter& prompter = m_prompter ? *m_prompter : m_source->prompter();
    ui::guarded(prompter, [which, table, &prompter] {
        switch (which) {
        case Button::First:
            table->first();
            break;
        case Button::Prior:
            table->prior();
            break;
        case Button::Next:
            table->next();
            break;
        case Button::Last:
            table->last();
            break;
        case Button::Insert:
            table->insert();
            break;
        case Button::Delete:
            removeAfterConfirmation(*table, prompter);
            break;
        case Button::Edit:
            table->edit();
            break;
        case Button::Post:
            table->post();
            break;
        case Button::Cancel:
            table->cancel();
            break;
        case Button::Refresh:
            table->refresh();
            break;
        }
    });
}

} // namespace kilostan::bind
