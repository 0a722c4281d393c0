#pragma once

namespace kilostan::data {
class TParametry1;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::shell {

// The table check at start and whatever creation and extension steps the data folder needs:
// all six steps and Terminy.db when the flags table was missing, otherwise only the extension
// of an existing, not yet extended Terminy.db.
void runStartupTableSteps(data::TParametry1& parametry, ui::Context& context);

} // namespace kilostan::shell
