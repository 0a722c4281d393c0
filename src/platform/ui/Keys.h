#pragma once

#include <QChar>
#include <QString>
#include <functional>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace kilostan::ui {

// The access key of a caption ("&Zapisz": 'z'), lower case; none when it has none.
QChar accessKey(const QString& caption);

// Gives every push button of the window an access key of its own: a button keeps its key unless
// another control of the window took it first, and a button without one gets the first free
// letter of its caption, word beginnings first, or a digit in brackets after the caption when the
// controls showing with it took all its letters. The pages of a tab widget never show together,
// so their buttons may share keys with each other, never with the controls around the pages.
void giveAccessKeys(QWidget* window);

// Escape in the window: first cancels the record being typed where cancelTyping does so and says
// true; otherwise presses the window's exit button, which asks what it asks before closing.
void closeOnEscape(QWidget* window, QAbstractButton* exit, std::function<bool()> cancelTyping = {});

// Return in an edit of the page (one line edits, spin boxes and date pickers, an editable combo
// box's edit) presses the page's save button while the page is showing; the button is the page's
// default. The page's edits are there when it is called.
void saveOnReturn(QWidget* page, QPushButton* save);

} // namespace kilostan::ui
