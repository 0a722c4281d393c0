#pragma once

namespace kilostan::data {
class TParametry1;
}
namespace kilostan::files {
class FolderLock;
}
namespace kilostan::ui {
struct Context;
class Prompter;
} // namespace kilostan::ui

namespace kilostan::shell {

// The table check at start and whatever creation and extension steps the data folder needs:
// all six steps and Terminy.db when the flags table was missing, the steps not yet recorded as
// done when an earlier set-up was cut short, otherwise only the extension of an existing, not
// yet extended Terminy.db.
void runStartupTableSteps(data::TParametry1& parametry, ui::Context& context);

// Takes the data folder for this run before anything else looks at it, and only then puts it in
// order: a restore cut short is finished or undone, and every table file left mid-commit gets its
// last committed state back. False, after saying so, when another program already works on the
// folder or something else lies under the lock file's name: this one must end. Where no lock can
// be made (the folder does not exist yet) the run goes on, as no table of that folder can be
// open either.
bool claimDataFolder(files::FolderLock& lock, ui::Prompter& prompter);

} // namespace kilostan::shell
