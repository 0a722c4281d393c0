#include "platform/bind/BoundControl.h"

#include "platform/bind/DataSource.h"
#include "platform/bind/FieldLabel.h"
#include "platform/bind/TypingCommit.h"
#include "platform/db/DbError.h"
#include "platform/ui/Guard.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace kilostan::bind {

BoundControl::~BoundControl() = default;

void BoundControl::bind(DataSource* source, const QString& fieldName) {
    commitTypingBeforeButtons();
    m_links = std::make_unique<QObject>();
    m_source = source;
    m_fieldName = fieldName;
    if (source) {
        QObject* links = m_links.get();
        QObject::connect(source, &DataSource::tableChanged, links, [this] {
            attachTable();
            refresh();
        });
        QObject::connect(source, &DataSource::rowsChanged, links, [this] { refresh(); });
        QObject::connect(source, &DataSource::currentChanged, links, [this] { refresh(); });
        QObject::connect(source, &DataSource::stateChanged, links, [this] { refresh(); });
    }
    attachTable();
    refresh();
}

void BoundControl::unbind() {
    bind(nullptr, QString());
}

void BoundControl::attachTable() {
    m_typed = false;
    // A table in the middle of its destruction must not hear of its updater's end any more.
    if (m_updater && !m_updaterTable)
        m_updater->disconnect();
    m_updater = std::make_unique<QObject>();
    m_updaterTable = m_source ? m_source->table() : nullptr;
    if (m_updaterTable)
        m_updaterTable->addRecordUpdater(m_updater.get(), [this] { writeTyped(); });
}

db::Table* BoundControl::boundTable() const {
    db::Table* table = m_source ? m_source->table() : nullptr;
    if (!table || !table->isOpen() || table->fieldIndex(m_fieldName) < 0)
        return nullptr;
    return table;
}

std::optional<db::Field> BoundControl::field() const {
    db::Table* table = boundTable();
    if (!table || table->isEmpty())
        return std::nullopt;
    return db::Field(*table, table->fieldIndex(m_fieldName));
}

QString BoundControl::displayedText() const {
    const auto shown = field();
    if (!shown)
        return {};
    return m_format ? m_format(shown->value()) : shown->asString();
}

void BoundControl::setDisplayText(std::function<QString(const QVariant&)> format) {
    m_format = std::move(format);
    refresh();
}

ui::Prompter& BoundControl::prompter() const {
    return m_source->prompter();
}

void BoundControl::refresh() {
    if (m_startingEdit)
        return;
    if (m_typed) {
        const auto typedInto = field();
        // The typed value stays on screen until it is stored, unless the edit ended or the
        // program wrote this field meanwhile.
        if (typedInto && boundTable()->isEditing() && typedInto->value() == m_typedOver)
            return;
        m_typed = false;
    }
    showField();
}

void BoundControl::userTyped() {
    db::Table* table = boundTable();
    if (!table) {
        showField(); // nothing to type into
        return;
    }
    if (m_typed && table->isEditing())
        return;
    m_typed = true;
    bool started = false;
    {
        // The new record's values must not overwrite what the user has just typed.
        QScopedValueRollback starting(m_startingEdit, true);
        started = ui::guarded(prompter(), [table] { table->edit(); });
    }
    if (!started || !table->isEditing()) {
        m_typed = false;
        showField();
        return;
    }
    m_typedOver = field()->value();
}

void BoundControl::writeTyped() {
    if (!m_typed || !boundTable() || !boundTable()->isEditing())
        return;
    // A value the field cannot take raises here, named as the window labels the field; it then
    // stays typed, and the post fails.
    try {
        field()->setValue(typedValue());
    } catch (const db::ConversionError& refused) {
        const auto* control = dynamic_cast<const QWidget*>(this);
        if (!control)
            throw;
        throw refused.namingField(fieldLabel(*control->window(), *boundTable(), m_fieldName));
    }
    m_typed = false;
    // What the field took (a text cut to its size) is shown, even when it is what it held before.
    showField();
}

void BoundControl::userFinished() {
    // The error box itself takes the focus away, which would finish the editing again.
    if (m_finishing || !m_typed)
        return;
    QScopedValueRollback finishing(m_finishing, true);
    ui::guarded(prompter(), [this] { writeTyped(); });
}

void BoundControl::userChose(const QVariant& value) {
    if (db::Table* table = boundTable()) {
        ui::guarded(prompter(), [this, table, &value] {
            table->edit();
            field()->setValue(value);
        });
    }
    showField();
}

} // namespace kilostan::bind
