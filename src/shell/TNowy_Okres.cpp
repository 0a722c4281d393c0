/*
 * Proposes the period that follows the last one in the periods table and stores it when the user
 * confirms. showNextPeriod computes the period, keeps it in m_next and shows it; WprowadzClick
 * later writes that same value and announces it with periodOpened. Cancelling leaves the table
 * unchanged.
 */
#include "shell/TNowy_Okres.h"

#include "common/core/Periods.h"
#include "common/core/Routines.h"
#include "data/Fields.h"
#include "document/RegisterData.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::shell {

TNowy_Okres::TNowy_Okres(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TNowy_Okres"));
    setWindowTitle(QStringLiteral("NOWY OKRES"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("LabelNowyOkres"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont font = m_label->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    m_label->setFont(font);
    auto* wprowadz = new QPushButton(QStringLiteral("&Wprowadź"), this);
    wprowadz->setObjectName(QStringLiteral("Wprowadz"));
    wprowadz->setToolTip(QStringLiteral("Wprowadzenie nowego okresu do ewidencji przejazdów"));
    auto* anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    anuluj->setObjectName(QStringLiteral("Anuluj"));
    anuluj->setToolTip(QStringLiteral("Wyjściwe z aktualnej formatki bez wprowadzania nowego okresu"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(wprowadz);
    buttons->addWidget(anuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addLayout(buttons);

    connect(wprowadz, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { WprowadzClick(); }); });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes the record that last() lands on as the latest period, so it depends on the table being
// ordered by time.
void TNowy_Okres::showNextPeriod() {
    db::Table& okresy = m_data.TableOkresy();
    okresy.last();
    const common::Period next =
        common::nextPeriod({okresy.field(field::Rok).asInteger(), okresy.field(field::Miesiac).asInteger()});
    // Kept so that the period stored is the one the label shows, even if the table's current
    // record moves meanwhile.
    m_next = next;
    m_label->setText(common::NazwaMiesiaca(next.month).value_or(QString()) + QLatin1Char(' ') +
                     QString::number(next.year));
    m_context.showModal(*this);
}

void TNowy_Okres::WprowadzClick() {
    db::Table& okresy = m_data.TableOkresy();
    const int year = m_next.year;
    const int month = m_next.month;
    // Must come before the append: afterwards the new record itself would match and the year would
    // never count as new.
    const bool newYear = !okresy.locate(field::Rok, {year});
    okresy.append();
    okresy.setValue(field::Rok, year);
    okresy.setValue(field::Miesiac, month);
    // The 15th of the month: March 2024 is stored as 15 March 2024.
    okresy.setValue(field::Data, QDate(year, month, 15));
    okresy.post();
    // Sent after the post, so receivers find the record in the table. If the post throws, neither
    // the signal nor accept() is reached and the window stays open.
    emit periodOpened(year, month, newYear);
    accept();
}

} // namespace kilostan::shell
