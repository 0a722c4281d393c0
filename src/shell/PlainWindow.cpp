/*
 * Sets up a dialog with the given object name and caption at a fixed starting size.
 */
#include "shell/PlainWindow.h"

namespace kilostan::shell {

PlainWindow::PlainWindow(const QString& className, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(className);
    setWindowTitle(caption);
    resize(480, 320);
}

} // namespace kilostan::shell
