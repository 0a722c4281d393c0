/*
 * Finds the words a window uses for a field by searching its child widgets, first the bound
 * controls and then the grids. Both public functions rest on shownLabel(), whose empty result
 * means that the window doesn't show the field: fieldLabel() then falls back to the field's name,
 * while sayTextCut() stays silent.
 */
#include "platform/bind/FieldLabel.h"

#include "platform/bind/BoundControl.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/ui/Hints.h"

#include <QAbstractButton>
#include <QLabel>
#include <optional>

namespace kilostan::bind {

namespace {

bool onTable(const DataSource* source, const db::Table& table) {
    return source && source->table() == &table;
}

// Trimmed twice because a space may stand before the colon: "&Nazwa :" becomes "Nazwa :", then
// "Nazwa " and at last "Nazwa".
QString withoutMarks(QString label) {
    label.remove(QLatin1Char('&'));
    label = label.trimmed();
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    return label.trimmed();
}

QString labelOfControl(const QWidget& window, const QWidget& control) {
    // A label is tied to its control only by the buddy set on it; one merely placed beside it is
    // not found.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == &control && !label->text().isEmpty())
            return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control);
        button && !button->text().isEmpty())
        return button->text();
    return control.accessibleName();
}

// The label of the field where the window shows it; none where it does not.
std::optional<QString> shownLabel(const QWidget& window, const db::Table& table, const QString& fieldName) {
    const auto sameField = [&fieldName](const QString& name) {
        return name.compare(fieldName, Qt::CaseInsensitive) == 0;
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* control = dynamic_cast<const BoundControl*>(widget);
        // A control whose label comes out empty doesn't end the search: another control or a grid
        // column may still name the field.
        if (control && onTable(control->dataSource(), table) && sameField(control->fieldName()))
            if (const QString label = withoutMarks(labelOfControl(window, *widget)); !label.isEmpty())
                return label;
    }
    for (const DBGrid* grid : window.findChildren<DBGrid*>()) {
        if (!onTable(grid->dataSource(), table))
            continue;
        // The first column with the field decides, and an untitled one gives its field name, so
        // the field still counts as shown.
        for (const GridColumn& column : grid->columns())
            if (sameField(column.field))
                return withoutMarks(column.title.isEmpty() ? column.field : column.title);
    }
    return std::nullopt;
}

} // namespace

QString fieldLabel(const QWidget& window, const db::Table& table, const QString& fieldName) {
    return shownLabel(window, table, fieldName).value_or(fieldName);
}

void sayTextCut(QWidget& window, const db::Table& table, const QString& fieldName, int size) {
    // A field the window does not show was not typed there: the program cut what it wrote itself.
    if (const auto label = shownLabel(window, table, fieldName))
        ui::sayInStatusLine(window,
                            QStringLiteral("Tekst w polu „%1” skrócono do %2 znaków").arg(*label).arg(size));
}

} // namespace kilostan::bind
