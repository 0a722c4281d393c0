/*
 * Gives the main window its object name, its title and its starting size.
 */
#include "shell/MenuProgramu.h"

namespace kilostan::shell {

TMeniProgramu::TMeniProgramu(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MeniProgramu"));
    setWindowTitle(QStringLiteral("KILOSTAN WER.  6.22"));
    resize(640, 120);
}

} // namespace kilostan::shell
