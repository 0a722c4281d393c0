#include "reference/core/Nip.h"

#include <array>

namespace kilostan::ref {
namespace {

constexpr std::array<int, 9> kWeights{6, 5, 7, 2, 3, 4, 5, 6, 7};

// The digits of the NIP with its usual separators left out; empty when anything else is in it.
QString nipDigits(const QString& nip) {
    QString digits;
    for (const QChar c : nip.trimmed()) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else if (c != QLatin1Char('-') && c != QLatin1Char(' '))
            return {};
    }
    return digits;
}

} // namespace

QString nipFault(const QString& nip) {
    if (nip.trimmed().isEmpty())
        return {};
    const QString digits = nipDigits(nip);
    if (digits.size() != 10)
        return QStringLiteral("NIP %1 nie składa się z 10 cyfr").arg(nip.trimmed());
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += digits[i].digitValue() * kWeights[i];
    if (sum % 11 != digits[9].digitValue())
        return QStringLiteral("NIP %1 ma błędną cyfrę kontrolną").arg(nip.trimmed());
    return {};
}

} // namespace kilostan::ref
