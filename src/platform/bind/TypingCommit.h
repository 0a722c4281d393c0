#pragma once

namespace kilostan::bind {

// The value being typed in the focused control goes into its field now, as leaving the control
// would put it there; a date or number typed in a spin box is taken as well.
void commitFocusedTyping();

// From now on every button of the program first takes the value being typed in the focused
// control, so that its action sees what the user sees. The mouse moves the focus, and with it the
// value, before a button acts; an access key or assistive technology presses a button without
// moving the focus. Once per application; later calls do nothing.
void commitTypingBeforeButtons();

} // namespace kilostan::bind
