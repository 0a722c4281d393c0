#pragma once

#include <functional>

namespace kilostan::ui {

class Prompter;

// Runs a handler; an engine or conversion error ends it and is shown in the standard error
// box, a silent abort just ends it. Returns whether the handler ran to its end.
bool guarded(Prompter& prompter, const std::function<void()>& handler);

} // namespace kilostan::ui
