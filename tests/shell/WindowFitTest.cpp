/*
 * Builds the program's windows on a scratch data folder and checks that they fit a small screen,
 * that their buttons have distinct access keys and that Escape closes them. The fixture joins the
 * context, the register data, a folder lock and scripted print dialogs into one shell::Windows.
 * Each test walks the list from everyWindow(), and the two helpers climb from a control through
 * its parents to learn how it can be reached and which tab page it is on.
 */
#include "data/DataLocation.h"
#include "document/RegisterData.h"
#include "overview/TPrzeglad.h"
#include "platform/files/FolderLock.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/Keys.h"
#include "shell/TMeniProgramu.h"
#include "shell/Windows.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

using namespace kilostan;

namespace {

// The order of the members matters: windows is built from the ones above it and, being last, is
// destroyed before them.
struct WindowFitTest : ::testing::Test {
    test::AppFixture app;
    doc::RegisterData data{app.env.engine};
    report::ScriptedPrintDialogs printDialogs;
    // Only constructed, never taken by these tests; the windows need one to be built.
    files::FolderLock lock{data::dataFolder(app.env.prefix)};
    shell::Windows windows{app.context, data, lock, &printDialogs};

    // Every window of the program, each built once.
    QList<QWidget*> everyWindow() {
        // Each get() makes sure that its window exists before the list is taken. A new window
        // needs its own line here to be certain of being tested.
        windows.ewidencja.get();
        windows.opcjeDlaTerminow.get();
        windows.formularzWydrukow.get();
        windows.celWyjazdu.get();
        windows.nowyOkres.get();
        windows.pojazdyFirmy.get();
        windows.stawkiPoj.get();
        windows.trasy.get();
        windows.wyborOkresu.get();
        windows.jakiWydatek.get();
        windows.kopiujProgram.get();
        windows.odtwarzanieDanych.get();
        windows.ryczaltEwidencja.get();
        windows.parametry.get();
        windows.kierowcy.get();
        windows.wlascicielPodatnik.get();
        windows.przeglad.get();
        windows.szukaj.get();
        QList<QWidget*> all;
        // The list may hold objects that are not widgets; isWidgetType() filters them out and is
        // what permits the static_cast.
        for (QObject* each : windows.inCreationOrder())
            if (each->isWidgetType())
                all << static_cast<QWidget*>(each);
        return all;
    }
};

// A button the user can reach: inside its window, or inside a scroll area that scrolls to it.
bool withinReach(const QWidget& window, const QAbstractButton& button) {
    // The climb stops below the window itself. A button under a scroll area counts as reachable
    // wherever it lies, as its position may be outside the visible part.
    for (const QWidget* parent = button.parentWidget(); parent && parent != &window;
         parent = parent->parentWidget())
        if (qobject_cast<const QScrollArea*>(parent))
            return true;
    // The whole button must lie inside: in a window 1366 wide, one that starts at 1300 and is 80
    // wide ends at 1379 and fails.
    const QRect place(button.mapTo(&window, QPoint(0, 0)), button.size());
    return window.rect().contains(place);
}

// The tab page the widget lies on, none for the controls around the pages.
const QWidget* tabPageOf(const QWidget* widget, const QWidget* window) {
    // QTabWidget keeps its pages in an inner stacked widget, so a page is recognised by its
    // grandparent, not its parent.
    for (; widget && widget != window; widget = widget->parentWidget())
        if (widget->parentWidget() && qobject_cast<const QTabWidget*>(widget->parentWidget()->parentWidget()))
            return widget;
    return nullptr;
}

// On a laptop's screen of 1366 x 768 every window opens whole, its buttons within reach.
TEST_F(WindowFitTest, EveryWindowFitsALaptopScreen) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The limits below come from this screen, so with another size the test would not prove what
    // it is meant to.
    ASSERT_EQ(screen.size(), QSize(1366, 768));
    for (QWidget* window : everyWindow()) {
        SCOPED_TRACE(window->objectName().toStdString());
        // The layout and the frame are settled only once the window is shown and its events are
        // handled, so measuring waits for both.
        window->show();
        QApplication::processEvents();
        // What the title bar and borders add. The size hint leaves them out: a hint of 1360 with a
        // frame of 10 needs 1370 and is too wide.
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        EXPECT_LE(window->minimumSizeHint().width() + frame.width(), screen.width());
        EXPECT_LE(window->minimumSizeHint().height() + frame.height(), screen.height());
        EXPECT_LE(window->frameGeometry().width(), screen.width());
        EXPECT_LE(window->frameGeometry().height(), screen.height());
        // A scrolled window scrolls only down: its width shows every control side by side.
        for (const QScrollArea* scroll : window->findChildren<QScrollArea*>(QStringLiteral("ScrollArea")))
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        // findChildren() also descends into child windows, so buttons of another window are
        // dropped, as are those hidden or on a tab page not in front.
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(window) && button->window() == window) {
                EXPECT_TRUE(withinReach(*window, *button)) << button->objectName().toStdString();
            }
        window->hide();
    }
}

// Every push or speed button of every window has an access key that no other control showing with
// it has, the main window's menus included.
TEST_F(WindowFitTest, EveryButtonHasAnAccessKeyOfItsOwn) {
    for (QWidget* window : everyWindow()) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Keys of the menus and of the controls outside tab pages, which show together with every
        // page. onPages keeps a set for each page, because two pages are not seen at once and may
        // share a letter.
        QMap<QChar, const QObject*> around;
        QMap<const QWidget*, QMap<QChar, const QObject*>> onPages;
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
            for (const QAction* menu : bar->actions())
                around[ui::accessKey(menu->text())] = menu;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const bool pressable =
                qobject_cast<const QPushButton*>(button) || qobject_cast<const QToolButton*>(button);
            const QString caption = button->text();
            const bool hasLetter =
                std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
            if (!pressable || button->window() != window || !hasLetter) // a navigator's "+" or "▲" has none
                continue;
            const QWidget* page = tabPageOf(button, window);
            const QChar key = ui::accessKey(button->text());
            EXPECT_FALSE(key.isNull()) << button->text().toStdString();
            if (key.isNull())
                continue;
            // A button on a page must differ from its own page and from the surroundings; one
            // outside the pages is compared with the surroundings only.
            const QObject* other = page ? onPages[page].value(key, around.value(key)) : around.value(key);
            EXPECT_EQ(other, nullptr) << button->text().toStdString() << " and "
                                      << (other ? other->property("text").toString().toStdString() : "");
            (page ? onPages[page] : around)[key] = button;
        }
        // Second pass for the order of discovery: if a page's button with Z is found before an
        // outer one with Z, the loop above compares the outer one with around alone and misses the
        // clash.
        for (const auto& page : onPages)
            for (auto key = page.keyBegin(); key != page.keyEnd(); ++key)
                EXPECT_FALSE(around.contains(*key)) << QString(*key).toStdString();
    }
}

// Escape closes every window but the main one when nothing is being typed in it.
TEST_F(WindowFitTest, EscapeClosesEveryWindow) {
    for (QWidget* window : everyWindow()) {
        if (window == windows.meniProgramu.get())
            continue;
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        window->activateWindow();
        // Shortcuts are matched in the active window, so the window is made active before the key
        // is sent.
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        // Does nothing after a success; after a failure it keeps the window from staying open
        // during the next round.
        window->hide();
    }
}

} // namespace
