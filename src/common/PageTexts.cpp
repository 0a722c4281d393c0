/*
 * Fills the three row labels of a totals grid from the chosen month and hides the outer two when
 * no earlier months precede it.
 */
#include "common/PageTexts.h"

#include "common/core/Routines.h"

#include <QLabel>
#include <array>

namespace kilostan::common {
namespace {

// "Suma do" takes the month in the genitive, February first.
const std::array<QString, 11> kGenitives = {
    QStringLiteral("Lutego"),    QStringLiteral("Marca"),    QStringLiteral("Kwietnia"),
    QStringLiteral("Maja"),      QStringLiteral("Czerwca"),  QStringLiteral("Lipca"),
    QStringLiteral("Sierpnia"),  QStringLiteral("Września"), QStringLiteral("Października"),
    QStringLiteral("Listopada"), QStringLiteral("Grudnia")};

} // namespace

void setTotalsCaptions(QLabel* before, QLabel* during, QLabel* together, int month) {
    if (month == 0) {
        before->hide();
        during->setText(QStringLiteral("Suma za Rok"));
        return;
    }
    // January has no months before it, so only the label of the month itself stays. From February
    // on, month 3 takes index 1 of kGenitives, "Marca".
    const bool split = month >= 2 && month <= 12;
    before->setVisible(split);
    together->setVisible(split);
    if (split) {
        before->setText(QStringLiteral("Suma do ") + kGenitives[month - 2]);
        together->setText(QStringLiteral("Razem"));
    }
    // For a number outside 1 to 12 the label keeps the text it had.
    if (const auto name = NazwaMiesiaca(month))
        during->setText(QStringLiteral("Suma za ") + *name);
}

} // namespace kilostan::common
