#pragma once

#include <QString>

namespace kilostan::shell {

// The user's choices that belong to this computer rather than to the data folder, kept in
// kilostan.ini in the program's configuration folder, beside the engine's alias file.
class ProgramSettings {
public:
    explicit ProgramSettings(const QString& aliasFile);

    // Whether the main window lists the due deadlines at start; on until switched off.
    bool remindersAtStart() const;
    void setRemindersAtStart(bool on);
    // The alias of the business worked on last, proposed first at the next start; empty at first.
    QString lastBusiness() const;
    void setLastBusiness(const QString& alias);

private:
    QString m_file;
};

} // namespace kilostan::shell
