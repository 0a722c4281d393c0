#pragma once

class QCoreApplication;

namespace kilostan::ui {

// The program speaks Polish whatever the system's language: the toolkit's own texts (the buttons
// of message boxes, the file and print dialogs) come in Polish too where the translations are
// installed; without them they stay in English.
void usePolishToolkitTexts(QCoreApplication& application);

} // namespace kilostan::ui
