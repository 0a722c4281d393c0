#pragma once

namespace kilostan::ui {

// Wraps the application's style, once, in the program's own: every control's hint wakes after
// the same delay, and a menu bar's extension picture is read only when first drawn. Called before the
// first window, so that no window is polished twice.
void useProgramStyle();

} // namespace kilostan::ui
