// The deadlines window's service panel: the readings, the alarm and the hand-over to service.
#include "data/Fields.h"
#include "deadlines/TOpcjeDlaTerminow.h"
#include "deadlines/core/ServiceAlarm.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "platform/ui/Prompter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

namespace {

// A whole number of the current record; none when the view is empty, lacks the field (a table
// not yet extended) or the field is empty.
std::optional<int> optionalInt(const db::Table& table, const QString& name) {
    const int index = table.fieldIndex(name);
    if (!table.isOpen() || table.isEmpty() || index < 0)
        return std::nullopt;
    const QVariant value = table.rowValue(table.currentRow(), index);
    return value.isNull() ? std::nullopt : std::optional(value.toInt());
}

// An empty box fails the conversion just like a text that is no number, so both give none. The
// plain digits written by setBoxNumber can be read back here.
std::optional<int> boxNumber(const QLineEdit* box) {
    bool ok = false;
    const int value = box->text().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

} // namespace

void TOpcjeDlaTerminow::setBoxNumber(QLineEdit* box, std::optional<int> value) {
    box->setText(value ? QString::number(*value) : QString());
}

// Passes true, so a vehicle whose deadline record holds no distances still gets its own defaults
// in the spin boxes.
void TOpcjeDlaTerminow::PokazLicznikiSerwisu() {
    showReadings();
    loadServiceKm(true);
}

// L, C and D of the current vehicle.
void TOpcjeDlaTerminow::showReadings() {
    const std::optional<int> lastService = optionalInt(m_pojazdy, field::StanLicznikaPo);
    setBoxNumber(m_licznikPoSerwisie, lastService);
    setBoxNumber(m_aktualnyLicznik, optionalInt(m_pojazdy, field::StanAktLicznika));
    // The due reading is worked out from the last service and the interval each time, not read
    // from the stored StanLicznikaSerwis.
    setBoxNumber(m_licznikDoSerwisu, dueReading(lastService, optionalInt(m_pojazdy, field::CoIleKmSerwis)));
}

// P and Q from the deadline record, else (when asked) the vehicle's defaults, else unchanged.
void TOpcjeDlaTerminow::loadServiceKm(bool withVehicleDefaults) {
    const struct {
        QSpinBox* spin;
        QString field;
    } settings[] = {{m_przedSerwisem, field::IloscKmDoInfPrzed}, {m_poSerwisie, field::IloscKmDoInfPo}};
    for (const auto& each : settings) {
        std::optional<int> km = optionalInt(*m_terminy, each.field);
        // Tests for an absent value, not for zero: a 0 stored in the deadline record is kept and
        // does not fall back to the vehicle's default.
        if (!km && withVehicleDefaults)
            km = optionalInt(m_pojazdy, each.field);
        if (km)
            each.spin->setValue(*km);
    }
}

// Mixes two sources: the current reading comes from the vehicle's record, but the due reading
// comes from its box and the two distances from the spin boxes. showReadings() must therefore have
// filled the box for this vehicle first, while edits in the controls count at once.
void TOpcjeDlaTerminow::SprawdzSerwis() {
    const ServiceAlarm alarm =
        serviceAlarm(optionalInt(m_pojazdy, field::StanAktLicznika), boxNumber(m_licznikDoSerwisu),
                     m_przedSerwisem->value(), m_poSerwisie->value());
    switch (alarm.level) {
    case ServiceAlarmLevel::None:
        // The default QColor is invalid, which showServiceAlarm takes as the sign to clear the
        // alarm.
        showServiceAlarm(QColor(), std::nullopt);
        break;
    case ServiceAlarmLevel::Yellow:
        showServiceAlarm(QColor(255, 255, 0), alarm.remainingKm);
        break;
    case ServiceAlarmLevel::Red:
        showServiceAlarm(QColor(255, 0, 0), alarm.remainingKm);
        break;
    }
}

// An invalid colour: no alarm, the boxes in the window colour and the alarm hidden.
void TOpcjeDlaTerminow::showServiceAlarm(const QColor& colour, std::optional<int> remaining) {
    const bool alarm = colour.isValid();
    const QColor background = alarm ? colour : QApplication::palette().color(QPalette::Base);
    for (QWidget* box : {m_aktualnyLicznik, m_licznikDoSerwisu, m_alarmSerwis})
        setBackground(box, background);
    m_alarmSerwis->setVisible(alarm);
    for (QLabel* label : m_pozostaloLabels)
        label->setVisible(alarm);
    m_przekazAuto->setVisible(alarm);
    // Without a remaining distance the text is emptied, so no old figure is left for the next time
    // the alarm is shown.
    m_ileZostalo->setText(remaining ? text::numberText(*remaining, text::NumberKind::Kilometres) : QString());
}

void TOpcjeDlaTerminow::PrzekazAutoSerwisClick() {
    if (!m_context.prompter.question(QStringLiteral("Czy przekazujemy POJAZD do serwisu"),
                                     QStringLiteral("WYBIERZ"))) {
        // After a refusal the alarm is worked out again from the present values, so it stays up if
        // it is still due.
        SprawdzSerwis();
        return;
    }
    // Held as a QVariant and taken once, so the vehicle and the deadline record get the same
    // reading, and an empty one stays empty instead of turning into 0.
    const QVariant reading = m_pojazdy.value(field::StanAktLicznika);
    m_pojazdy.edit();
    m_pojazdy.setValue(field::StanLicznikaPo, reading);
    m_pojazdy.setValue(field::DataOstSerwisu, m_context.today());
    m_pojazdy.post();
    showServiceAlarm(QColor(), std::nullopt);
    // The vehicle's record is already posted here, so the hand-over counts even when the deadline
    // record is left alone.
    if (!extended())
        return;
    // Must come after the post above: it starts from the StanLicznikaPo just stored, so the next
    // due reading counts from this service and not from the previous one.
    const std::optional<int> next = dueReading(optionalInt(m_pojazdy, field::StanLicznikaPo),
                                               optionalInt(m_pojazdy, field::CoIleKmSerwis));
    m_terminy->edit();
    m_terminy->setValue(field::StanLicznikaPo, reading);
    // When no due reading can be worked out, an empty value replaces the old one, which belonged
    // to the previous service.
    m_terminy->setValue(field::StanLicznikaSerwis, next ? QVariant(*next) : QVariant());
    m_terminy->post();
}

// Only sets values and calls neither edit() nor post(), so the caller has to open the record for
// editing before and post it afterwards.
void TOpcjeDlaTerminow::storeServiceFields() {
    db::Table& terminy = *m_terminy;
    terminy.setValue(field::IloscKmDoInfPrzed, m_przedSerwisem->value());
    terminy.setValue(field::IloscKmDoInfPo, m_poSerwisie->value());
    // An empty or unreadable box leaves the stored field as it is; the same holds for the due and
    // last-service readings below.
    if (const auto current = boxNumber(m_aktualnyLicznik))
        terminy.setValue(field::StanLicznika, *current);
    // The interval is taken from the vehicle's record, not from a box, and an absent one does not
    // overwrite the stored value.
    if (const auto interval = optionalInt(m_pojazdy, field::CoIleKmSerwis))
        terminy.setValue(field::CoIlecKmSerwis, *interval);
    if (const auto due = boxNumber(m_licznikDoSerwisu))
        terminy.setValue(field::StanLicznikaSerwis, *due);
    if (const auto lastService = boxNumber(m_licznikPoSerwisie))
        terminy.setValue(field::StanLicznikaPo, *lastService);
}

} // namespace kilostan::deadlines
