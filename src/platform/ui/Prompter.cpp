#include "platform/ui/Prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace kilostan::ui {

void WidgetPrompter::information(const QString& text, const QString& caption) {
    QMessageBox::information(m_parent, caption, text);
}

void WidgetPrompter::standardError(const QString& text) {
    QMessageBox::critical(m_parent, QApplication::applicationName(), text);
}

} // namespace kilostan::ui
