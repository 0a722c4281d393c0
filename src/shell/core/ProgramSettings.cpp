/*
 * Keeps two choices in an INI file, opening it anew for each read or write, so nothing is cached
 * between calls.
 */
#include "shell/core/ProgramSettings.h"

#include "platform/db/AliasConfig.h"

#include <QSettings>

namespace kilostan::shell {

namespace {

const QString kRemindersAtStart = QStringLiteral("Przypomnienia/PrzyStarcie");
const QString kLastBusiness = QStringLiteral("Firma/Ostatnia");

} // namespace

ProgramSettings::ProgramSettings(const QString& aliasFile) : m_file(db::programSettingsFile(aliasFile)) {}

// A missing key counts as true, so reminders show until false is stored.
bool ProgramSettings::remindersAtStart() const {
    return QSettings(m_file, QSettings::IniFormat).value(kRemindersAtStart, true).toBool();
}

void ProgramSettings::setRemindersAtStart(bool on) {
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(kRemindersAtStart, on);
    // Writes the change out at once.
    settings.sync();
}

QString ProgramSettings::lastBusiness() const {
    return QSettings(m_file, QSettings::IniFormat).value(kLastBusiness).toString();
}

// On a fresh file the stored alias reads as empty, so the first real alias differs and is written.
void ProgramSettings::setLastBusiness(const QString& alias) {
    QSettings settings(m_file, QSettings::IniFormat);
    // Written only when it changes: the start writes it every time otherwise.
    if (settings.value(kLastBusiness).toString() == alias)
        return;
    settings.setValue(kLastBusiness, alias);
    settings.sync();
}

} // namespace kilostan::shell
