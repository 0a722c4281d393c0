#pragma once

#include "law/core/CarTaxRules.h"

#include <QString>

namespace kilostan::db {
class Engine;
}

namespace kilostan::law {

// The population class of the owner's municipality as the owner's data records it: Unset while
// the data folder has no owner, no class or a text that names none.
PopulationClass ownerPopulationClass(db::Engine& engine, const QString& folder);

} // namespace kilostan::law
