#pragma once

#include "platform/report/Pages.h"

#include <QStringList>

namespace kilostan::reports {

struct PrintRequest;

// The outcome of the VAT register's check on paper: the vehicle and the period it was run for,
// then its lines numbered, each wrapped within the page, on as many pages as they take.
report::Pages vatCheckPages(const PrintRequest& request, const QString& vehicle, const QStringList& lines);

} // namespace kilostan::reports
