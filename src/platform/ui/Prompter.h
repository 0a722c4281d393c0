#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace kilostan::ui {

// The caption of every plain message box.
inline const QString kApplicationTitle = QStringLiteral("KILOSTAN");

// What to do with unsaved work before the user leaves it.
enum class SaveAnswer { Save, Discard, Stay };

// Every message box of the program goes through a prompter, so that tests can script it.
class Prompter {
public:
    virtual ~Prompter() = default;
    // A box with one OK button; the application title is the default caption ("Błąd" for
    // refused input, "Informacja" where there is nothing to do).
    virtual void information(const QString& text, const QString& caption = kApplicationTitle) = 0;
    // A Yes/No box ("WYBIERZ", "Kontynuować", "KOPIUJEMY", "ODTWARZAMY"); true for Yes.
    virtual bool question(const QString& text, const QString& caption) = 0;
    // A box asking whether to save unsaved work ("Zapisz"), drop it ("Nie zapisuj") or stay with it
    // ("Anuluj"). A prompter that offers no staying answers as its Yes/No question does.
    virtual SaveAnswer saveQuestion(const QString& text, const QString& caption);
    // A list to choose one entry from, the proposed one chosen at first; the index of the entry
    // chosen, nothing when the user cancels. A prompter that offers no list takes the proposed one.
    virtual std::optional<int> choice(const QString& text, const QString& caption, const QStringList& items,
                                      int proposed);
    // The toolkit's standard error box, for engine and conversion errors.
    virtual void standardError(const QString& text) = 0;
};

// The real boxes, modal over the given window.
class WidgetPrompter : public Prompter {
public:
    explicit WidgetPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void information(const QString& text, const QString& caption = kApplicationTitle) override;
    bool question(const QString& text, const QString& caption) override;
    SaveAnswer saveQuestion(const QString& text, const QString& caption) override;
    std::optional<int> choice(const QString& text, const QString& caption, const QStringList& items,
                              int proposed) override;
    void standardError(const QString& text) override;

private:
    QWidget* m_parent;
};

// For tests: records every box shown and answers each question from a script (Yes when the
// script has run out, unless told otherwise). Never blocks.
class ScriptedPrompter : public Prompter {
public:
    enum class Kind { Information, Question, Choice, StandardError };
    struct Shown {
        Kind kind;
        QString caption;
        QString text;
    };

    void information(const QString& text, const QString& caption = kApplicationTitle) override;
    bool question(const QString& text, const QString& caption) override;
    // Answered from its own script, Save when that has run out.
    SaveAnswer saveQuestion(const QString& text, const QString& caption) override;
    // Answered from its own script, the proposed entry when that has run out; the entries offered
    // are kept.
    std::optional<int> choice(const QString& text, const QString& caption, const QStringList& items,
                              int proposed) override;
    void standardError(const QString& text) override;

    void answer(bool yes) { m_answers.append(yes); }
    void answer(SaveAnswer answer) { m_saveAnswers.append(answer); }
    void answerChoice(std::optional<int> index) { m_choices.append(index); }
    const QStringList& lastChoiceItems() const { return m_lastChoiceItems; }
    void setDefaultAnswer(bool yes) { m_defaultAnswer = yes; }
    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    QList<Shown> m_shown;
    QList<bool> m_answers;
    QList<SaveAnswer> m_saveAnswers;
    QList<std::optional<int>> m_choices;
    QStringList m_lastChoiceItems;
    bool m_defaultAnswer = true;
};

} // namespace kilostan::ui
