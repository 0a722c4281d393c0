/*
 * Adds up the costs of a deadline record and interprets a typed extra cost, working on plain
 * values without tables or controls.
 */
#include "deadlines/core/DeadlineCosts.h"

#include "platform/text/NumberText.h"

namespace kilostan::deadlines {

double totalCost(const DeadlineCosts& costs) {
    return costs.ac + costs.oc + costs.acSecond + costs.ocSecond + costs.nw + costs.inspection +
           costs.warranty + costs.repairs;
}

QString insuranceTotalText(std::optional<double> first, std::optional<double> second) {
    if (!first && !second)
        return QStringLiteral("0.00");
    // A missing instalment adds 0. Five significant digits turn 1234.56 into 1234.6.
    return text::groupedText(first.value_or(0) + second.value_or(0), 2, 5);
}

AdditionalCost additionalCost(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty() || text == QLatin1String("-"))
        return {};
    bool ok = false;
    const double amount = text::textToFloat(text, &ok);
    // The 0 is only a filler: callers must check the kind first.
    if (!ok)
        return {AdditionalCost::Kind::NotANumber, 0};
    return {AdditionalCost::Kind::Amount, amount};
}

} // namespace kilostan::deadlines
