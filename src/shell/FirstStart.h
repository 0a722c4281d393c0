#pragma once

#include <QString>

namespace kilostan::ui {
struct Context;
}

namespace kilostan::shell {

// Right after installing, the user's account has neither the alias nor the data folder that
// AddAlias_kilostan and kilostan_setup make. Then the program asks once whether to make them, by
// those programs' own routines, and goes on; programFolder is the program's own folder, the
// alias tool's base of an empty folder. False, after saying so, when the program must end: the
// user said No (told which two commands do it) or the set-up failed (told why). Asks nothing and
// returns true when both are there.
bool offerFirstSetUp(ui::Context& context, const QString& programFolder);

} // namespace kilostan::shell
