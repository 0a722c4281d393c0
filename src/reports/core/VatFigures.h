#pragma once

#include <QString>
#include <optional>

namespace kilostan::db {
class Engine;
class Table;
} // namespace kilostan::db

namespace kilostan::reports {

// The heading figures of the VAT mileage register, all taken from the trips it prints.
struct VatFigures {
    std::optional<int> openingOdometer; // StanLicznikaPrzed of the first trip
    std::optional<int> closingOdometer; // StanLicznikaPo of the last trip
    int endDay = 0;                     // the last day of the last trip's month
    int kilometres = 0;                 // the kilometres of all the trips
    int firstMonth = 0, firstYear = 0;  // the period of the first trip
    int lastMonth = 0, lastYear = 0;    // and of the last
};

// The figures of the trips in the view, in its order; none when it holds no trip.
std::optional<VatFigures> vatFigures(db::Table& trips);

// The owner's data from Wlasciciel.DB that identifies the taxpayer.
struct OwnerFields {
    QString shortName; // NazwaFirmySkrot
    QString surname;   // Nazwisko
    QString firstName; // Imie
    QString address;   // AdresFirmy
    QString nip;       // Nip
};

// "<firm> <surname> <first name> <address> Nip:<nip>"; empty when any of the five is missing.
QString vatOwnerLine(const OwnerFields& owner);
// The owner fields of the view's current record.
OwnerFields ownerFields(db::Table& owners);
// The owner fields of the data folder's Wlasciciel.DB; empty where it has none.
OwnerFields storedOwner(db::Engine& engine);
// The business as a page names it: the firm's short name, else the owner's name.
QString businessName(const OwnerFields& owner);

} // namespace kilostan::reports
