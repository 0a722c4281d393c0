#pragma once

namespace kilostan::ui {
struct Context;
}

namespace kilostan::shell {

// At start, before the table check: a data folder whose tables are Paradox files is offered for
// conversion, and converted all or nothing when the user agrees. Returns whether the program may
// go on with the folder: false when it still holds Paradox tables (declined or failed), which
// the program never opens as its own.
bool offerParadoxConversion(ui::Context& context);

} // namespace kilostan::shell
