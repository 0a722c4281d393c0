/*
 * Puts together the parts that dictionary windows share: buttons, data sources, labelled fields
 * bound to a table, and the refusal of a record with an empty name. The field helpers take their
 * parent widget from the form, so the form's layout should be installed on a widget before they
 * are called; until then parentWidget() is null.
 */
#include "platform/ui/DictionaryHelpers.h"

#include "platform/bind/BoundComboBox.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace kilostan::ui {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    QPushButton* result = ui::namedButton(parent, name, caption, hint);
    // Push buttons in a QDialog are auto-default from the start, and Return would press one of
    // them while the user is typing in a field.
    result->setAutoDefault(false);
    return result;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                    Prompter& prompter, std::function<void()> handler) {
    QPushButton* result = button(parent, name, caption, hint);
    connectGuarded(result, &QPushButton::clicked, parent, prompter, std::move(handler));
    return result;
}

bind::DataSource* dataSource(QObject* parent, db::Table& table, Prompter& prompter) {
    auto* source = new bind::DataSource(&table, parent);
    source->setPrompter(&prompter);
    return source;
}

void addLabelled(QFormLayout& form, const QString& label, QWidget* widget) {
    auto* text = new QLabel(label, form.parentWidget());
    // With the buddy set, the shortcut letter in the label moves the focus to the field.
    text->setBuddy(widget);
    form.addRow(text, widget);
}

bind::BoundLineEdit* addBoundEdit(QFormLayout& form, bind::DataSource& source, const char* name,
                                  const QString& field, const QString& label) {
    auto* edit = new bind::BoundLineEdit(form.parentWidget());
    edit->setObjectName(QString::fromLatin1(name));
    edit->bind(&source, field);
    addLabelled(form, label, edit);
    return edit;
}

bind::BoundComboBox* addChoiceBox(QFormLayout& form, bind::DataSource& source, const char* name,
                                  const QString& field, const QString& label, const QStringList& choices) {
    auto* box = new bind::BoundComboBox(form.parentWidget());
    box->setObjectName(QString::fromLatin1(name));
    // The user can pick one of the choices but not type another value.
    box->setEditable(false);
    box->addItems(choices);
    box->bind(&source, field);
    addLabelled(form, label, box);
    return box;
}

// Returns quietly when the name is filled in. Otherwise it tells the user and throws, so code
// after the call runs only for a record that has a name.
void refuseEmptyName(db::Table& table, const QString& nameField, Prompter& prompter, RefusedRecord refused) {
    if (!table.field(nameField).asString().isEmpty())
        return;
    prompter.information(QStringLiteral("Pozycja do zapisu jest pusta"));
    // The edit is cancelled before the throw, which ends the function; with any other value of
    // refused the record is left as the user typed it.
    if (refused == RefusedRecord::Dropped)
        table.cancel();
    throw db::AbortOperation();
}

} // namespace kilostan::ui
