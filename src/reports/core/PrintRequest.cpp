#include "reports/core/PrintRequest.h"

#include "common/core/Routines.h"

namespace kilostan::reports {

QString monthText(int month) {
    return month == 0 ? common::kWszystko : common::NazwaMiesiaca(month).value_or(QString());
}

QString periodLine(const PrintRequest& request) {
    return QStringLiteral("Za miesiąc ") + monthText(request.month) + QLatin1Char(' ') +
           QString::number(request.year) + QStringLiteral("r.");
}

QString printoutName(const QString& report, const PrintRequest& request) {
    const QString month = request.month == 0
                              ? common::kWszystko
                              : QStringLiteral("%1").arg(request.month, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1_%2_%3").arg(report).arg(request.year).arg(month);
}

} // namespace kilostan::reports
