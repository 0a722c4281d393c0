#pragma once

#include "platform/ui/Guard.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QFormLayout;
class QPushButton;
class QWidget;

namespace kilostan::db {
class Table;
}
namespace kilostan::bind {
class BoundComboBox;
class BoundLineEdit;
class DataSource;
} // namespace kilostan::bind
namespace kilostan::ui {

class Prompter;

// Runs a window's handler through the program's guard each time the signal comes.
template <typename Sender, typename Signal>
void connectGuarded(Sender* sender, Signal signal, QObject* receiver, Prompter& prompter,
                    std::function<void()> handler) {
    QObject::connect(sender, signal, receiver,
                     [&prompter, handler = std::move(handler)] { guarded(prompter, handler); });
}

// A button with its component name, caption (access key after "&") and hint. None of these
// windows has a default button: Return in an edit box only finishes the editing.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint);
// The same button, running its handler through the guard when clicked.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                    Prompter& prompter, std::function<void()> handler);

// A data source over one of the register's tables whose controls report errors to the prompter.
bind::DataSource* dataSource(QObject* parent, db::Table& table, Prompter& prompter);

// A label and the widget it names, as a row of the form; the label is the widget's buddy.
void addLabelled(QFormLayout& form, const QString& label, QWidget* widget);

// An edit box bound to a field, with its label, as a row of the form.
bind::BoundLineEdit* addBoundEdit(QFormLayout& form, bind::DataSource& source, const char* name,
                                  const QString& field, const QString& label);

// A drop-down of fixed choices bound to a field, with its label, as a row of the form: nothing
// else can be typed into it.
bind::BoundComboBox* addChoiceBox(QFormLayout& form, bind::DataSource& source, const char* name,
                                  const QString& field, const QString& label, const QStringList& choices);

enum class RefusedRecord { StaysPending, Dropped };

// Hook before a post: an entry without its name is refused with the program's message.
void refuseEmptyName(db::Table& table, const QString& nameField, Prompter& prompter, RefusedRecord refused);

} // namespace kilostan::ui
