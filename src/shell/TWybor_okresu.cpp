/*
 * Asks for the first period of an empty register and stores it as a record of the periods table.
 * prepare must run before each showing, as it enters today's month and year; the year is then
 * checked while it is typed. Confirming settles what was left empty or unknown, writes the record
 * and announces it with firstPeriodChosen.
 */
#include "shell/TWybor_okresu.h"

#include "common/core/Periods.h"
#include "common/core/Routines.h"
#include "data/Fields.h"
#include "document/RegisterData.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace field = kilostan::data::field;

namespace kilostan::shell {

TWybor_okresu::TWybor_okresu(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TWybor_okresu"));
    setWindowTitle(QStringLiteral("WYBIERZ PIERWSZY OKRES DLA KILOSTAN"));

    m_miesiace = new QComboBox(this);
    m_miesiace->setObjectName(QStringLiteral("ComboBoxMiesiace"));
    // The month can also be typed, so its text need not be one of the twelve names;
    // Wprowadz_okresClick deals with that.
    m_miesiace->setEditable(true);
    for (int month = 1; month <= 12; ++month)
        m_miesiace->addItem(*common::NazwaMiesiaca(month));
    m_labelMiesiac = new QLabel(QStringLiteral("Miesiąc"), this);
    m_labelMiesiac->setObjectName(QStringLiteral("LabelMiesiac"));
    m_labelMiesiac->setBuddy(m_miesiace);
    m_rok = new QLineEdit(this);
    m_rok->setObjectName(QStringLiteral("Rok_ewidencji"));
    m_labelRok = new QLabel(QStringLiteral("Rok"), this);
    m_labelRok->setObjectName(QStringLiteral("LabelRok"));
    m_labelRok->setBuddy(m_rok);
    m_wprowadz = new QPushButton(QStringLiteral("&Wprowadź"), this);
    m_wprowadz->setObjectName(QStringLiteral("Wprowadz_okres"));
    m_wprowadz->setToolTip(QStringLiteral("Zapisanie wprowadzonego okresu"));
    auto* tworzTablice = new QPushButton(QStringLiteral("Utwórz tablice dla pojazdów"), this);
    tworzTablice->setObjectName(QStringLiteral("Tworz_tablice"));
    tworzTablice->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_labelMiesiac, 0, 0);
    layout->addWidget(m_miesiace, 0, 1);
    layout->addWidget(m_labelRok, 1, 0);
    layout->addWidget(m_rok, 1, 1);
    layout->addWidget(m_wprowadz, 2, 1);

    // textEdited reports the user's typing only. The handler's own setText therefore does not call
    // it again.
    connect(m_rok, &QLineEdit::textEdited, this, &TWybor_okresu::Rok_ewidencjiChange);
    connect(m_wprowadz, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { Wprowadz_okresClick(); }); });
}

void TWybor_okresu::prepare() {
    const QDate today = m_context.today();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_miesiace, m_rok, m_labelMiesiac, m_labelRok, m_wprowadz})
        control->setEnabled(true);
    m_rok->setText(QString::number(today.year()));
    m_miesiace->setCurrentText(*common::NazwaMiesiaca(today.month()));
}

// Runs at every edit and accepts whatever reads as a whole number, so the first "2" of "2024"
// passes. "20a" brings the message and puts back the current year, and so does emptying the field.
void TWybor_okresu::Rok_ewidencjiChange() {
    bool ok = false;
    m_rok->text().toInt(&ok);
    if (ok)
        return;
    m_context.prompter.information(QStringLiteral("Nieprawidłowa wartość roku"));
    m_rok->setText(QString::number(m_context.today().year()));
}

void TWybor_okresu::Wprowadz_okresClick() {
    const QDate today = m_context.today();
    // An empty year would read as 0 below, so the current one is put in first.
    if (m_rok->text().isEmpty())
        m_rok->setText(QString::number(today.year()));
    const QString monthText = m_miesiace->currentText();
    const int year = m_rok->text().toInt();
    const int named = common::numerNazwyMiesiaca(monthText).value_or(0); // "Wszystko" is no month here
    // A text that names no month falls back to the current one: "abc" confirmed in May gives 5.
    const int month = named > 0 ? named : today.month();
    const QDate date = common::firstPeriodDate(year, month, today);

    db::Table& okresy = m_data.TableOkresy();
    okresy.open();
    okresy.append();
    okresy.setValue(field::Rok, year);
    okresy.setValue(field::Miesiac, month);
    okresy.setValue(field::Data, date);
    okresy.post();
    // Comes before the signal, so the record is flushed by the time receivers act on the new
    // period.
    okresy.flush();
    emit firstPeriodChosen(monthText, year, date);
    accept();
}

} // namespace kilostan::shell
