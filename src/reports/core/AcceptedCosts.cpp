/*
 * Works out how much of a vehicle's costs may be booked in a month and supplies the captions and
 * amounts for the statement. monthTotals reduces a view to twelve totals; acceptedCosts compares
 * running sums of costs and trip values; statementAmounts puts the results in printing order.
 */
#include "reports/core/AcceptedCosts.h"

#include "data/Fields.h"
#include "platform/db/Table.h"
#include "reports/core/PrintRequest.h"

#include <numeric>

namespace field = kilostan::data::field;

namespace kilostan::reports {
namespace {

double smaller(double a, double b) {
    return a <= b ? a : b;
}

// Needs month in 1..12, which acceptedCosts checks first; for January the range is empty and the
// sum is 0.
double sumBefore(const MonthAmounts& amounts, int month) {
    return std::accumulate(amounts.begin(), amounts.begin() + (month - 1), 0.0);
}

} // namespace

// Costs above the trip value carry over to later months. With costs of 300 and 100 and trips worth
// 200 and 350, February has 200 accepted before, a limit of min(400, 550) = 400, and so 200 to
// book now, more than its own costs of 100.
AcceptedCosts acceptedCosts(const MonthAmounts& costs, const MonthAmounts& tripValues, int month) {
    AcceptedCosts result;
    if (month < 1 || month > 12)
        return result;
    result.costsBefore = sumBefore(costs, month);
    const double tripValueBefore = sumBefore(tripValues, month);
    result.acceptedBefore = month == 1 ? 0.0 : smaller(result.costsBefore, tripValueBefore);
    result.costsToDate = result.costsBefore + costs[month - 1];
    result.tripValueToDate = tripValueBefore + tripValues[month - 1];
    result.limitToDate = smaller(result.costsToDate, result.tripValueToDate);
    result.acceptedNow = result.limitToDate - result.acceptedBefore;
    return result;
}

QStringList statementCaptions(int month, int year) {
    const QString monthName = monthText(month);
    return {QStringLiteral("Razem wydatki za aktualny miesiąc  (") + monthName + QLatin1Char(' ') +
                QString::number(year) + QStringLiteral("r.)"),
            QStringLiteral("Wydatki poniesione w poprzednich miesiacach"),
            QStringLiteral("Razem z aktualnym miesiącem tj. ") + monthName + QStringLiteral(" włącznie"),
            QStringLiteral("Kwota wynikająca z ewidencji przebiegu pojazdu od początku roku"),
            QStringLiteral("Limit wydatków, które mogą być zaliczone w ciężar kosztów od początku roku"),
            QStringLiteral("Kwota wydatków zaliczonych w ciężar kosztów w poprzednich miesiącach"),
            QStringLiteral("Kwota wydatków do zaliczenia w ciężar kosztów aktualnego miesiąca (m-c ") +
                monthName + QLatin1Char(')')};
}

QList<double> statementAmounts(const AcceptedCosts& amounts) {
    return {amounts.costsBefore, amounts.costsToDate,    amounts.tripValueToDate,
            amounts.limitToDate, amounts.acceptedBefore, amounts.acceptedNow};
}

MonthAmounts monthTotals(db::Table& view) {
    MonthAmounts totals{};
    std::array<bool, 12> found{};
    const int month = view.fieldIndex(field::Miesiac);
    const int total = view.fieldIndex(field::WartoscSuma);
    for (int row = 0; row < view.recordCount(); ++row) {
        const int m = view.rowValue(row, month).toInt();
        // Only a month's first record counts: three March records each carrying 450 give 450, not
        // 1350.
        if (m < 1 || m > 12 || found[m - 1])
            continue;
        found[m - 1] = true;
        totals[m - 1] = view.rowValue(row, total).toDouble();
    }
    return totals;
}

} // namespace kilostan::reports
