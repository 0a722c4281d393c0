#pragma once

#include <QString>

class QLabel;

namespace kilostan::common {

inline const QString kWartoscZl = QStringLiteral("Wartość[zł]");
// Texts that the trip, cost, lump-sum and deadline pages share.
inline const QString kPojazdNieUzywany =
    QStringLiteral("Pojazd nie jest zaznaczony jako \"Używany\" - zaznacz w formatce Pojazdów");
inline const QString kCzyUsunacPozycje = QStringLiteral("Czy usunąć wybraną pozycję");

// The row labels of a page's totals grid for the chosen month, 0 standing for the whole year:
// the months before it ("Suma do Marca"), the month itself ("Suma za Marzec") and both ("Razem").
void setTotalsCaptions(QLabel* before, QLabel* during, QLabel* together, int month);

} // namespace kilostan::common
