/*
 * Moves the focus to the date picker for the date field, otherwise to the first bound edit under
 * the page with that field name; an unknown name changes nothing.
 */
#include "register/FieldFocus.h"

#include "data/Fields.h"
#include "platform/bind/BoundLineEdit.h"

#include <QDateEdit>
#include <QWidget>

namespace field = kilostan::data::field;

namespace kilostan::reg {

void focusField(QWidget* page, const QString& fieldName, QDateEdit* datePicker) {
    if (fieldName == field::Data) {
        datePicker->setFocus();
        return;
    }
    for (bind::BoundLineEdit* edit : page->findChildren<bind::BoundLineEdit*>())
        if (edit->fieldName() == fieldName) {
            edit->setFocus();
            return;
        }
}

} // namespace kilostan::reg
