#pragma once

#include "deadlines/TOpcjeDlaTerminow.h"

#include <QDateEdit>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QSignalBlocker>
#include <QString>

namespace kilostan::deadlines {

// A date of a deadline kind: its field and its picker.
struct TOpcjeDlaTerminow::DateControls {
    QString field;
    QDateEdit* picker = nullptr;
    bool firstOrSingle = true; // false for the second OC and AC instalments
};

// A deadline kind: its watch flag and check box, its dates (positions in the date list), the
// labels shown with it and its columns in the deadline grid.
struct TOpcjeDlaTerminow::Kind {
    QString flag;
    bind::BoundCheckBox* box = nullptr;
    QList<int> dates;
    QList<QLabel*> labels;
    QList<int> gridColumns;
};

// The deadline grid's columns after "Nr", in order.
inline const QList<QPair<QString, QString>> kDeadlineGridColumns = {
    {"TerminOC", "Termin OC"},
    {"TerminAC", "Termin AC"},
    {"Termin1", "Term OC II"},
    {"Termin2", "Term. AC II"},
    {"TerminPrzegTechnicznego", "Przeg. tech."},
    {"TerminPrzegGwarancyjnego", "Gwar."},
    {"TerminNaprawy", "Naprawy"},
    {"TerminWymianyWyposazenia", "Wyposaż."},
    {"TerminWaznosciDokumentu", "Termin dok."},
    {"TerminWaznosciInny", "Termin inny"},
    {"Rok", "ROK"},
    {"KosztOC", "Koszt OC"},
    {"KosztAC", "Koszt AC"},
    {"Pom3", "Koszt OC II"},
    {"Pom7", "Koszt AC II"},
    {"Pom4", "Koszt NW"},
    {"KosztPrzegTech", "Koszt tech."},
    {"KosztPrzegGwar", "Koszt gwar."},
    {"KosztNapraw", "Koszt nap."},
    {"KosztyCalkowite", "Koszt Cał."},
};

// The width of a watched kind's grid columns.
inline constexpr int kDeadlineColumnWidth = 64;

// Sets a picker without running its change handler, which is for the user's changes.
inline void setPickerDate(QDateEdit* picker, const QDate& date) {
    const QSignalBlocker quiet(picker);
    picker->setDate(date);
}

} // namespace kilostan::deadlines
