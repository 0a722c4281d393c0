/*
 * Checks where help topics are looked up, how the help window shows them, and whether the help
 * pages in the source tree hold together. The lookup and window tests write small topic files into
 * temporary folders, so they do not depend on the real pages. The window tests share a fixture
 * whose viewer reads from such a folder and must keep one window through repeated showTopic calls,
 * even while a modal dialog is open. The last test loads the real pages and follows their links.
 */
#include "platform/ui/HelpViewer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace kilostan::ui {
namespace {

void writeTopic(const QString& folder, int topic, const QString& html) {
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("topic%1.html").arg(topic)));
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
}

// Makes a folder the working directory for one test and gives the old one back afterwards.
struct WorkingDirectory {
    // The member initialiser runs before the constructor's body, so this holds the old folder and
    // not the new one.
    QString previous = QDir::currentPath();
    explicit WorkingDirectory(const QString& path) { QDir::setCurrent(path); }
    ~WorkingDirectory() { QDir::setCurrent(previous); }
};

// The program finds its topics beside itself in the build tree and in the share folder once
// installed, wherever it was started from: a "help" folder in the working directory is not its own.
TEST(HelpTopicPath, BesideTheProgramThenInTheInstalledShareFolderNeverInTheWorkingDirectory) {
    QTemporaryDir root;
    const QString build = root.filePath("build/src");
    const QString installed = root.filePath("usr/bin");
    writeTopic(build + "/help", 1, "build tree");
    writeTopic(root.filePath("usr/share/kilostan/help"), 1, "installed");
    writeTopic(root.filePath("usr/share/kilostan/help"), 2, "installed");
    writeTopic(root.filePath("work/help"), 3, "in the working directory");
    QDir().mkpath(installed);
    // Declared after root, so it is destroyed first: the process leaves the temporary folder
    // before that folder is deleted.
    const WorkingDirectory cd(root.filePath("work"));

    struct Case {
        QString programDir;
        int topic;
        QString expected;
    };
    // Topic 2 exists only in the installed folder, so the build tree must not find it. Topic 3
    // exists only in the working directory, so nobody may find it.
    const Case cases[] = {
        {build, 1, root.filePath("build/src/help/topic1.html")},
        {build, 2, QString()},
        {installed, 1, root.filePath("usr/share/kilostan/help/topic1.html")},
        {installed, 2, root.filePath("usr/share/kilostan/help/topic2.html")},
        {installed, 3, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programDir.toStdString() + " topic " + std::to_string(c.topic));
        const QString found = helpTopicPath(c.topic, helpFolders(c.programDir));
        // Canonical paths make two spellings of one file equal, but they are empty for a file that
        // does not exist. The emptiness check below therefore tells "not found" from a path that
        // leads nowhere.
        EXPECT_EQ(QFileInfo(found).canonicalFilePath(), QFileInfo(c.expected).canonicalFilePath());
        EXPECT_EQ(found.isEmpty(), c.expected.isEmpty());
    }
}

struct HelpWindow : testing::Test {
    QTemporaryDir work;
    // Built from work's path, so it must stay declared after work.
    HelpViewer viewer{{work.filePath("help")}};

    QString shownText() const { return viewer.browser()->toPlainText(); }
};

TEST_F(HelpWindow, ShowsTopicsInOneReusedWindowAndFollowsLinks) {
    writeTopic(work.filePath("help"), 1,
               "<html><body><p>Zażółć gęślą jaźń.</p><a href=\"topic2.html\">Koszty</a></body></html>");
    writeTopic(work.filePath("help"), 2, "<html><body><p>Strona KOSZTY.</p></body></html>");

    viewer.showTopic(QStringLiteral("Kilostan.HLP"), 1);
    QWidget* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("HelpWindow"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pomoc - KILOSTAN"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(shownText().contains(QStringLiteral("Zażółć gęślą jaźń."))) << "read as UTF-8";

    // Resolves the link against the current page, as a click on it would, without needing a mouse
    // position.
    viewer.browser()->setSource(viewer.browser()->source().resolved(QUrl(QStringLiteral("topic2.html"))));
    EXPECT_TRUE(shownText().contains(QStringLiteral("Strona KOSZTY.")));

    viewer.showTopic(QStringLiteral("Kilostan.HLP"), 7);
    EXPECT_EQ(viewer.window(), window);
    EXPECT_TRUE(shownText().contains(QStringLiteral("Nie znaleziono tematu pomocy nr 7")));

    viewer.showTopic(QStringLiteral("Kilostan.HLP"), 2);
    EXPECT_TRUE(shownText().contains(QStringLiteral("Strona KOSZTY."))) << "a topic shown before loads again";
}

// Records whether the help window is cut off from input by a modal dialog.
struct BlockWatch : QObject {
    bool blocked = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->objectName() == QLatin1String("HelpWindow")) {
            if (event->type() == QEvent::WindowBlocked)
                blocked = true;
            else if (event->type() == QEvent::WindowUnblocked)
                blocked = false;
        }
        // False lets the event go on to its receiver; the filter only listens.
        return false;
    }
};

TEST_F(HelpWindow, StaysUsableOverAModalWindow) {
    writeTopic(work.filePath("help"), 9, "<p>Terminy</p>");
    BlockWatch watch;
    qApp->installEventFilter(&watch);

    viewer.showTopic(QStringLiteral("Kilostan.HLP"), 9);
    QDialog deadlines;
    deadlines.setModal(true);
    // show() returns at once, unlike exec(), so the test can go on while the dialog blocks other
    // windows.
    deadlines.show();
    ASSERT_TRUE(watch.blocked) << "the dialog must block the help window opened before it";

    // Asking for help again while the dialog is open must lift the block, which is how a user gets
    // help on the dialog itself.
    viewer.showTopic(QStringLiteral("Kilostan.HLP"), 9);
    EXPECT_FALSE(watch.blocked);
    EXPECT_TRUE(viewer.window()->isVisible());

    deadlines.hide();
    viewer.showTopic(QStringLiteral("Kilostan.HLP"), 9);
    EXPECT_FALSE(watch.blocked);
    // A parent widget deletes its children, so a window still tied to the dialog would be
    // destroyed along with it.
    EXPECT_EQ(viewer.window()->parentWidget(), nullptr) << "help asked for outside any dialog stands alone";
}

// The topics the program opens, and the index that leads to them.
TEST(ShippedHelp, EveryTopicLoadsAndEveryLinkLeadsToATopic) {
    const QDir help(QStringLiteral(KILOSTAN_SOURCE_DIR "/help"));
    const int topics[] = {0, 1, 2, 3, 8, 9, 10, 11};
    QSet<QString> linkedFromIndex;
    for (int topic : topics) {
        SCOPED_TRACE(topic);
        QFile file(help.filePath(QStringLiteral("topic%1.html").arg(topic)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder works only when its result is converted to a QString, so hasError() has to
        // be asked after this line.
        const QString html = utf8.decode(bytes);
        EXPECT_FALSE(utf8.hasError()) << "not UTF-8";
        EXPECT_FALSE(html.isEmpty());

        QTextBrowser browser;
        browser.setSource(QUrl::fromLocalFile(file.fileName()));
        EXPECT_FALSE(browser.documentTitle().isEmpty());
        for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QString href = fragment.fragment().charFormat().anchorHref();
                if (href.isEmpty())
                    continue;
                // Taking the path alone drops an anchor: "topic2.html#a" is checked as the file
                // topic2.html.
                const QString target = QUrl(href).path();
                EXPECT_TRUE(help.exists(target)) << "broken link " << href.toStdString();
                if (topic == 0)
                    linkedFromIndex.insert(target);
            }
        }
    }
    // Having a file is not enough: each topic but the index itself must be reachable from topic 0.
    for (int topic : topics) {
        if (topic != 0) {
            EXPECT_TRUE(linkedFromIndex.contains(QStringLiteral("topic%1.html").arg(topic))) << topic;
        }
    }
}

} // namespace
} // namespace kilostan::ui
