#pragma once

#include <QIcon>

namespace kilostan::shell {

// The program's own icon, as the desktop's menu shows it, in every size the program carries: the
// icon of every window.
QIcon programIcon();

} // namespace kilostan::shell
