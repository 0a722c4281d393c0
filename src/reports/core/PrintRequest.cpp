/*
 * Turns a request's period and registration into the texts and name that printouts share.
 */
#include "reports/core/PrintRequest.h"

#include "common/core/Routines.h"
#include "document/TableSheets.h"

namespace kilostan::reports {

// Month 0 is handled before the lookup; a month without a name gives empty text.
QString monthText(int month) {
    return month == 0 ? common::kWszystko : common::NazwaMiesiaca(month).value_or(QString());
}

QString periodLine(const PrintRequest& request) {
    return QStringLiteral("Za miesiąc ") + monthText(request.month) + QLatin1Char(' ') +
           QString::number(request.year) + QStringLiteral("r.");
}

QString printoutName(const QString& report, const PrintRequest& request) {
    return doc::sheetFileName(report, request.registration, request.year, request.month);
}

} // namespace kilostan::reports
