#pragma once

#include "lumpsum/core/LumpSumRules.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <optional>

namespace kilostan::lumpsum {

// What a month's lump-sum record holds for the yearly summary.
struct LumpSumRecord {
    QDate declared; // DataOswiadczenia; invalid when empty
    double limitKm = 0;
    double rate = 0;
    double lumpSum = 0;
    int leave = 0;
    int withoutCar = 0;
    int other = 0;
    double deductions = 0;
    double due = 0;
};

// The record of each month 1..12 (index 0 = January), the first one of its month.
using YearRecords = std::array<std::optional<LumpSumRecord>, 12>;

// The amount due of each month that has a record.
YearDues duesOf(const YearRecords& records);

// The eleven cells of each month row of the yearly summary: the month's name, the declaration
// date (empty when undated), limit, rate, lump sum, the three day counts, deductions, the amount
// due and the running total of the amounts due. A month without a record shows "0" in every
// cell but the name and the date.
std::array<QStringList, 12> summaryRows(const YearRecords& records);

} // namespace kilostan::lumpsum
