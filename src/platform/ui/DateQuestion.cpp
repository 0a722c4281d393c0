/*
 * Builds a dialog with one labelled date picker and two buttons, and reports the chosen date by a
 * signal. A caller connects to dateChosen, may propose a date, and then shows the window;
 * cancelling emits no date.
 */
#include "platform/ui/DateQuestion.h"

#include "platform/ui/NamedButton.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kilostan::ui {

DateQuestion::DateQuestion(const QString& caption, const QString& label, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DateQuestion"));
    setWindowTitle(caption);
    m_picker = new QDateEdit(this);
    m_picker->setObjectName(QStringLiteral("DateTimePickerData"));
    m_picker->setCalendarPopup(true);
    m_picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto* form = new QFormLayout;
    auto* dateLabel = new QLabel(label, this);
    dateLabel->setBuddy(m_picker);
    form->addRow(dateLabel, m_picker);

    auto* ok = namedButton(this, "OK", QStringLiteral("&OK"));
    auto* cancel = namedButton(this, "Anuluj", QStringLiteral("&Anuluj"));
    // Return in the date box takes the date; no other button is pressed by it.
    for (QPushButton* button : {ok, cancel})
        button->setAutoDefault(false);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The window is closed before the signal goes out, so a listener that opens a window or
        // works for long does not run behind this question. The picker still holds its date after
        // closing.
        accept();
        emit dateChosen(m_picker->date());
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void DateQuestion::propose(const QDate& date) {
    // Qt ignores an invalid date here, so the picker then keeps the one it had.
    m_picker->setDate(date);
}

} // namespace kilostan::ui
