#pragma once

#include "platform/report/Pages.h"

namespace kilostan::db {
class Table;
}

namespace kilostan::deadlines {

// The notes of the current deadline record under the vehicle's description. The note is printed
// whole: what does not fit its framed area goes on in further areas of the same size, on as many
// pages as it needs.
class TInformacjeNotatkiDruk {
public:
    // vehicles: the register's view, its current record the vehicle.
    explicit TInformacjeNotatkiDruk(db::Table& vehicles);

    // The note as typed, its line breaks kept.
    report::Pages layOut(const QString& notes);

private:
    db::Table& m_vehicles;
};

} // namespace kilostan::deadlines
