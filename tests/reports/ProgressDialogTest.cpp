#include "platform/report/ProgressDialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using kilostan::report::ProgressDialog;

namespace {

Qt::CursorShape cursorShape() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// The busy cursor shows while a stage runs; the window with the bar and "Anuluj" once the stage
// takes more than a moment. Pressing "Anuluj" there stops the work at its next step.
TEST(ProgressDialogTest, ShowsTheWorkAndStopsItOnAnuluj) {
    ProgressDialog progress;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    progress.stage("Układanie stron wydruku…", 100);
    EXPECT_EQ(cursorShape(), Qt::BusyCursor);
    EXPECT_TRUE(progress.advance(1));
    EXPECT_FALSE(progress.dialog().isVisible()); // a short stage shows only the cursor

    QTest::qWait(progress.dialog().minimumDuration() + 100);
    EXPECT_TRUE(progress.advance(2));
    ASSERT_TRUE(progress.dialog().isVisible());
    EXPECT_EQ(progress.dialog().labelText(), "Układanie stron wydruku…");
    EXPECT_EQ(progress.dialog().value(), 2);
    QPushButton* anuluj = progress.dialog().findChild<QPushButton*>();
    ASSERT_NE(anuluj, nullptr);
    EXPECT_EQ(anuluj->text(), "Anuluj");
    anuluj->click();
    EXPECT_FALSE(progress.advance(3));
    EXPECT_TRUE(progress.cancelled());
}

TEST(ProgressDialogTest, TheCursorComesBackBetweenStagesAndAfterTheWork) {
    {
        ProgressDialog progress;
        progress.stage("Układanie stron wydruku…", 2);
        EXPECT_TRUE(progress.advance(2));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // a file dialog may come next
        progress.stage("Zapisywanie pliku PDF…", 5);
        EXPECT_EQ(cursorShape(), Qt::BusyCursor);
        EXPECT_TRUE(progress.advance(1));
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
