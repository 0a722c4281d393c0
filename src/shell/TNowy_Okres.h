#pragma once

#include "common/core/Periods.h"

#include <QDialog>

class QLabel;

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::ui {
struct Context;
}
namespace kilostan::reg {}

namespace kilostan::shell {

// Opens the period after the latest one.
class TNowy_Okres : public QDialog {
    Q_OBJECT
public:
    TNowy_Okres(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);

    // Works out the next period from the latest one, shows it and the window.
    void showNextPeriod();
    void WprowadzClick();

signals:
    // The period has been stored; newYear: its year had no period before.
    void periodOpened(int year, int month, bool newYear);

private:
    ui::Context& m_context;
    doc::RegisterData& m_data;
    QLabel* m_label;
    // The period that "Wprowadź" is about to open.
    common::Period m_next;
};

} // namespace kilostan::shell
