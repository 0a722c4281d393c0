/*
 * Checks the prompter that stands in for message boxes in tests, the Polish captions of Qt's own
 * buttons, and the wrapper that turns exceptions into error boxes. ScriptedPrompter hands out
 * prepared answers and records what it was asked to show. The test of guarded relies on that
 * record: it runs a throwing handler and then reads which boxes appeared.
 */
#include "platform/ui/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PolishTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>

namespace kilostan::ui {
namespace {

TEST(ScriptedPrompter, AnswersInScriptOrderThenTheDefault) {
    ScriptedPrompter prompter;
    // Answers are used up by questions only. The information box between the first two questions
    // takes none, so the second question still gets true and the third falls back to the default,
    // false.
    prompter.answer(false);
    prompter.answer(true);
    prompter.setDefaultAnswer(false);

    EXPECT_FALSE(prompter.question(QStringLiteral("Czy usunąć wybraną pozycję"), QStringLiteral("WYBIERZ")));
    prompter.information(QStringLiteral("Brak Kosztu do USUNIĘCIA"), QStringLiteral("Informacja"));
    EXPECT_TRUE(prompter.question(QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ 2"), QStringLiteral("KOPIUJEMY")));
    EXPECT_FALSE(prompter.question(QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ 3"), QStringLiteral("KOPIUJEMY")));
    prompter.information(QStringLiteral("Niepełne dane do zapisu"));

    using Kind = ScriptedPrompter::Kind;
    const QList<ScriptedPrompter::Shown>& shown = prompter.shown();
    // This must stop the test on failure, because the checks below index up to shown[4].
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0].kind, Kind::Question);
    EXPECT_EQ(shown[0].caption, QStringLiteral("WYBIERZ"));
    EXPECT_EQ(shown[1].kind, Kind::Information);
    EXPECT_EQ(shown[1].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(shown[4].caption, QStringLiteral("KILOSTAN")) << "the application title is the default caption";
    EXPECT_EQ(prompter.texts()[3], QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ 3"));
}

// The toolkit's own buttons speak Polish with the program, whatever the system's language.
TEST(WidgetPrompter, QuestionsAreAnsweredWithTakOrNie) {
    // Comes before the box is built, since the box gives its buttons their captions as it creates
    // them.
    usePolishToolkitTexts(*QCoreApplication::instance());
    QMessageBox box(QMessageBox::Question, QStringLiteral("WYBIERZ"), QStringLiteral("Czy usunąć?"),
                    QMessageBox::Yes | QMessageBox::No);
    // The ampersand marks the access key and is not part of the visible word, so it is taken out
    // before comparing.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Tak"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nie"));
}

TEST(ScriptedPrompter, SaysYesWhenTheScriptRunsOut) {
    // No answer and no default are set here, so the yes comes from the prompter's own starting
    // value.
    ScriptedPrompter prompter;
    EXPECT_TRUE(prompter.question(QStringLiteral("Czy sprawdzamy i usuwamy niepoprawnie zapisane pozycje"),
                                  QStringLiteral("WYBIERZ")));
}

TEST(Guarded, EngineErrorsGoToTheStandardErrorBoxAbortsStaySilent) {
    struct Case {
        const char* what;
        std::function<void()> handler;
        // What guarded must return: true only for a handler that finished, so a silent abort still
        // gives false although no box appears.
        bool ranToEnd;
        QStringList shown;
    };
    const Case cases[] = {
        {"handler ends normally", [] {}, true, {}},
        {"engine error",
         [] { throw db::DbError(QStringLiteral("Brak pliku tabeli Koszty.db")); },
         false,
         {QStringLiteral("Brak pliku tabeli Koszty.db")}},
        {"conversion error",
         [] { throw db::ConversionError(QStringLiteral("'12a' nie jest liczbą")); },
         false,
         {QStringLiteral("'12a' nie jest liczbą")}},
        {"silent abort", [] { throw db::AbortOperation(); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new prompter for each case keeps one case's boxes out of the next one's record.
        ScriptedPrompter prompter;
        EXPECT_EQ(guarded(prompter, c.handler), c.ranToEnd);
        // Comparing the whole list also proves that nothing extra was shown. The loop below checks
        // nothing when the list is empty, so it could not show that by itself.
        EXPECT_EQ(prompter.texts(), c.shown);
        for (const ScriptedPrompter::Shown& box : prompter.shown())
            EXPECT_EQ(box.kind, ScriptedPrompter::Kind::StandardError);
    }
}

} // namespace
} // namespace kilostan::ui
