#pragma once

#include "data/Fields.h"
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
    {data::field::TerminOC, "Termin OC"},
    {data::field::TerminAC, "Termin AC"},
    {data::field::Termin1, "Term OC II"},
    {data::field::Termin2, "Term. AC II"},
    {data::field::TerminPrzegTechnicznego, "Przeg. tech."},
    {data::field::TerminPrzegGwarancyjnego, "Gwar."},
    {data::field::TerminNaprawy, "Naprawy"},
    {data::field::TerminWymianyWyposazenia, "Wyposaż."},
    {data::field::TerminWaznosciDokumentu, "Termin dok."},
    {data::field::TerminWaznosciInny, "Termin inny"},
    {data::field::Rok, "ROK"},
    {data::field::KosztOC, "Koszt OC"},
    {data::field::KosztAC, "Koszt AC"},
    {data::field::Pom3, "Koszt OC II"},
    {data::field::Pom7, "Koszt AC II"},
    {data::field::Pom4, "Koszt NW"},
    {data::field::KosztPrzegTech, "Koszt tech."},
    {data::field::KosztPrzegGwar, "Koszt gwar."},
    {data::field::KosztNapraw, "Koszt nap."},
    {data::field::KosztyCalkowite, "Koszt Cał."},
};

// The width of a watched kind's grid columns.
inline constexpr int kDeadlineColumnWidth = 64;

// Sets a picker without running its change handler, which is for the user's changes.
inline void setPickerDate(QDateEdit* picker, const QDate& date) {
    const QSignalBlocker quiet(picker);
    picker->setDate(date);
}

} // namespace kilostan::deadlines
