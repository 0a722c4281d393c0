#include "platform/ui/Prompter.h"

#include <QMessageBox>

namespace kilostan::ui {

void WidgetPrompter::information(const QString& text, const QString& caption) {
    QMessageBox::information(m_parent, caption, text);
}

bool WidgetPrompter::question(const QString& text, const QString& caption) {
    return QMessageBox::question(m_parent, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void WidgetPrompter::standardError(const QString& text) {
    QMessageBox::critical(m_parent, kApplicationTitle, text);
}

void ScriptedPrompter::information(const QString& text, const QString& caption) {
    m_shown.append({Kind::Information, caption, text});
}

bool ScriptedPrompter::question(const QString& text, const QString& caption) {
    m_shown.append({Kind::Question, caption, text});
    return m_answers.isEmpty() ? m_defaultAnswer : m_answers.takeFirst();
}

void ScriptedPrompter::standardError(const QString& text) {
    m_shown.append({Kind::StandardError, kApplicationTitle, text});
}

QStringList ScriptedPrompter::texts() const {
    QStringList result;
    for (const Shown& box : m_shown)
        result << box.text;
    return result;
}

} // namespace kilostan::ui
