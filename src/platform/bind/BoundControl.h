#pragma once

#include "platform/bind/DataSource.h"
#include "platform/db/Table.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace kilostan::ui {
class Prompter;
}

namespace kilostan::bind {

// What every data-aware control shares: the link to one field of a data source's table, the
// edit state that the user's typing starts, and the typed value that waits in the control
// until the record is stored. A control shows the field of the current record again whenever
// the table moves, changes or changes state; it shows nothing while the table is closed or
// empty, or when it is not bound.
class BoundControl {
public:
    BoundControl(const BoundControl&) = delete;
    BoundControl& operator=(const BoundControl&) = delete;

    void bind(DataSource* source, const QString& fieldName);
    void unbind();
    DataSource* dataSource() const { return m_source; }
    const QString& fieldName() const { return m_fieldName; }
    // The value being typed goes into the field now, as when the user leaves the control.
    void commitTyping() { userFinished(); }

protected:
    BoundControl() = default;
    virtual ~BoundControl();

    // The field of the current record; none while unbound, closed, empty or without the field.
    std::optional<db::Field> field() const;
    // The field's text as the control shows it: through the display formatter when there is one.
    QString displayedText() const;
    void setDisplayText(std::function<QString(const QVariant&)> format);

    virtual void showField() = 0;
    // What the user has typed, for the controls that keep it until the record is stored.
    virtual QVariant typedValue() const { return {}; }

    // The user typed: the record goes into edit state (on an empty table a new record is
    // started) and the typed value waits for the post.
    void userTyped();
    // The user is done with the control (focus left, Return, a choice from a list): the typed
    // value goes into the field now; a value the field cannot take is shown as an error.
    void userFinished();
    // The user changed a value that goes into the field at once (a tick, a date).
    void userChose(const QVariant& value);

private:
    db::Table* boundTable() const;
    ui::Prompter& prompter() const;
    void attachTable();
    void refresh();
    void writeTyped();

    QPointer<DataSource> m_source;
    QString m_fieldName;
    std::function<QString(const QVariant&)> m_format;
    // Receiver of the data source's signals; deleting it cuts them.
    std::unique_ptr<QObject> m_links;
    // Owner of the record updater registered with the table; deleting it removes it there.
    std::unique_ptr<QObject> m_updater;
    QPointer<db::Table> m_updaterTable;
    // The user's typed value waits to be written; the field's value when the typing began
    // tells whether someone else has written the field since.
    bool m_typed = false;
    QVariant m_typedOver;
    bool m_startingEdit = false;
    bool m_finishing = false;
};

} // namespace kilostan::bind
