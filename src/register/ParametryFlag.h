#pragma once

#include <QString>

namespace kilostan::ui {
struct Context;
}

namespace kilostan::reg {

// A flag of Parametry.db as the table steps last recorded it, read from the data folder when it
// is needed; false while the table does not exist.
bool parametryFlag(const ui::Context& context, const QString& field);

} // namespace kilostan::reg
