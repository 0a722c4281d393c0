/*
 * Asks and tells the user things through one interface with two implementations. The widget one
 * opens modal Qt boxes and waits for the user, while the scripted one records what would be shown
 * and answers at once from queues filled beforehand. The base class gives fallback answers for the
 * save question and the list choice, so a simpler prompter need only supply the plain boxes.
 */
#include "platform/ui/Prompter.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kilostan::ui {

// Yes becomes Save and No becomes Discard, so Stay never comes from this fallback.
SaveAnswer Prompter::saveQuestion(const QString& text, const QString& caption) {
    return question(text, caption) ? SaveAnswer::Save : SaveAnswer::Discard;
}

std::optional<int> Prompter::choice(const QString&, const QString&, const QStringList&, int proposed) {
    return proposed;
}

void WidgetPrompter::information(const QString& text, const QString& caption) {
    QMessageBox::information(m_parent, caption, text);
}

// Closing the box without choosing Yes counts as No.
bool WidgetPrompter::question(const QString& text, const QString& caption) {
    return QMessageBox::question(m_parent, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

SaveAnswer WidgetPrompter::saveQuestion(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, m_parent);
    QPushButton* save = box.addButton(QStringLiteral("&Zapisz"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Nie zapisuj"), QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QStringLiteral("&Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the window's close button count as pressing this one, so dismissing the box keeps
    // the user with the unsaved work.
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    // Anything but the first two buttons means Stay, so work is dropped only on an explicit click.
    return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Stay;
}

// The list is not editable, so the text returned is one of items and can be looked up again. Where
// two entries read the same, the index of the first comes back.
std::optional<int> WidgetPrompter::choice(const QString& text, const QString& caption,
                                          const QStringList& items, int proposed) {
    bool chosen = false;
    const QString item = QInputDialog::getItem(m_parent, caption, text, items, proposed, false, &chosen);
    if (!chosen)
        return std::nullopt;
    return static_cast<int>(items.indexOf(item));
}

void WidgetPrompter::standardError(const QString& text) {
    QMessageBox::critical(m_parent, kApplicationTitle, text);
}

void ScriptedPrompter::information(const QString& text, const QString& caption) {
    m_shown.append({Kind::Information, caption, text});
}

// Answers are used up in the order they were queued: after answer(true) and answer(false) the
// first two questions get Yes and No, and the third gets the default.
bool ScriptedPrompter::question(const QString& text, const QString& caption) {
    m_shown.append({Kind::Question, caption, text});
    return m_answers.isEmpty() ? m_defaultAnswer : m_answers.takeFirst();
}

// Recorded as a Question, yet answered from its own queue, so it never uses up a Yes/No answer.
SaveAnswer ScriptedPrompter::saveQuestion(const QString& text, const QString& caption) {
    m_shown.append({Kind::Question, caption, text});
    return m_saveAnswers.isEmpty() ? SaveAnswer::Save : m_saveAnswers.takeFirst();
}

std::optional<int> ScriptedPrompter::choice(const QString& text, const QString& caption,
                                            const QStringList& items, int proposed) {
    m_shown.append({Kind::Choice, caption, text});
    m_lastChoiceItems = items;
    // A queued empty optional plays a user who cancels; an empty queue accepts the proposed entry.
    return m_choices.isEmpty() ? std::optional<int>(proposed) : m_choices.takeFirst();
}

void ScriptedPrompter::standardError(const QString& text) {
    m_shown.append({Kind::StandardError, kApplicationTitle, text});
}

// Texts come in the order the boxes were shown, of every kind, without captions.
QStringList ScriptedPrompter::texts() const {
    QStringList result;
    for (const Shown& box : m_shown)
        result << box.text;
    return result;
}

} // namespace kilostan::ui
