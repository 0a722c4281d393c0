/*
 * Checks that a widget's hint shows both in the main window's status line and in a tooltip bubble,
 * also when the widget is in another window. The fixture builds both windows and installs the
 * hints on the application, then tests send enter and leave events, a menu item's status text or a
 * real mouse move. What the user would see is read back from the status bar and from QToolTip.
 */
#include "platform/ui/Hints.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace kilostan::ui {
namespace {

// The main window with its status line, and a second top-level window of the program: a panel
// with a hint holding a button with a hint of its own and a label without one.
struct HintWindows : testing::Test {
    QMainWindow mainWindow;
    QWidget otherWindow;
    // Uses otherWindow as its parent, so it must be declared after it; that window also deletes
    // the panel and its children.
    QWidget* panel = new QWidget(&otherWindow);
    QPushButton* button = new QPushButton(QStringLiteral("Zapisz"), panel);
    QLabel* label = new QLabel(QStringLiteral("Rok:"), panel);

    HintWindows() {
        installHints(*qApp, mainWindow.statusBar());
        panel->setToolTip(QStringLiteral("Dane pojazdu"));
        button->setToolTip(QStringLiteral("Zapisanie wprowadzonego przejazdu"));
        auto* layout = new QVBoxLayout(panel);
        layout->addWidget(button);
        layout->addWidget(label);
        (new QVBoxLayout(&otherWindow))->addWidget(panel);
        mainWindow.setGeometry(0, 0, 300, 200);
        // Starts at x 400, clear of the main window's 0 to 300, so that neither covers the other
        // under the mouse.
        otherWindow.setGeometry(400, 300, 300, 200);
        mainWindow.show();
        otherWindow.show();
    }

    QString statusLine() const { return mainWindow.statusBar()->currentMessage(); }

    static void send(QWidget* widget, QEvent::Type type) {
        QEvent event(type);
        // sendEvent delivers before it returns, so the status line can be read straight
        // afterwards.
        QCoreApplication::sendEvent(widget, &event);
    }
};

TEST_F(HintWindows, StatusLineFollowsTheMouseThroughAnotherWindow) {
    struct Step {
        const char* what;
        QWidget* widget;
        QEvent::Type type;
        QString expected;
    };
    // The order matters, as each step starts from the line the previous one left. Leaving the
    // button brings back its parent's hint, and the label, having none, borrows that same hint.
    const Step steps[] = {
        {"enter a button with a hint", button, QEvent::Enter,
         QStringLiteral("Zapisanie wprowadzonego przejazdu")},
        {"back to the panel", button, QEvent::Leave, QStringLiteral("Dane pojazdu")},
        {"a label takes the panel's hint", label, QEvent::Enter, QStringLiteral("Dane pojazdu")},
        {"out of the window", &otherWindow, QEvent::Leave, QString()},
        {"a window without any hint", &otherWindow, QEvent::Enter, QString()},
    };
    for (const Step& step : steps) {
        send(step.widget, step.type);
        EXPECT_EQ(statusLine(), step.expected) << step.what;
    }
}

TEST_F(HintWindows, MenuItemHintReachesTheStatusLine) {
    QMenu* menu = mainWindow.menuBar()->addMenu(QStringLiteral("&System"));
    QAction* item = menu->addAction(QStringLiteral("&Kierowcy"));
    item->setStatusTip(QStringLiteral("Kierowcy pojazdów"));
    item->showStatusText(menu);
    EXPECT_EQ(statusLine(), QStringLiteral("Kierowcy pojazdów"));
}

TEST_F(HintWindows, YellowBubbleAppearsQuicklyWhereTheMouseRests) {
    // A window not yet on screen may miss the simulated mouse move.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&otherWindow));
    QTest::mouseMove(button, QPoint(5, 5));
    EXPECT_EQ(statusLine(), button->toolTip());

    // Qt's own delay is 700 ms.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 500));
    EXPECT_EQ(QToolTip::text(), button->toolTip());
    EXPECT_EQ(button->toolTipDuration(), kHintDurationMs);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 0));
    // The tooltip belongs to the whole application and would otherwise remain visible for the next
    // test.
    QToolTip::hideText();

    const QStatusBar* line = mainWindow.statusBar();
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(line->font().bold());
}

} // namespace
} // namespace kilostan::ui
