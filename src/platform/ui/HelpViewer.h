#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTextBrowser;
class QWidget;

namespace kilostan::ui {

// The help file every help command names. Only its name is left of it: the topics lie in the
// program's help folders.
inline const QString kHelpFile = QStringLiteral("Kilostan.HLP");

inline const QString kHelpCaption = QStringLiteral("Pomoc - KILOSTAN");

// The topic shown by the window's "Spis treści" button.
inline constexpr int kHelpIndexTopic = 0;

// Where the help topics of a program in programDir lie: "help" beside it, as in the build tree, then
// "../share/kilostan/help", as installed. Never the working directory, which is wherever the program
// was started from.
QStringList helpFolders(const QString& programDir);

// The file that holds help topic N, "topic<N>.html", in the first of the folders that holds it;
// empty when none does.
QString helpTopicPath(int topic, const QStringList& folders);

// The program's help: HTML topics shown in one modeless window, "HelpWindow", reused for every
// topic, with working links between topics.
class HelpViewer {
public:
    // The folders the topics are looked for in; by default those of the running program.
    explicit HelpViewer(QStringList folders = helpFolders(QCoreApplication::applicationDirPath()));
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // Opens the topic, or a line saying it is missing. The program always passes "Kilostan.HLP".
    void showTopic(const QString& helpFile, int topic);

    // Null until the first topic has been shown.
    QWidget* window() const;
    QTextBrowser* browser() const;

private:
    void createWindow();
    void keepUsableOver(QWidget* modal);

    QStringList m_folders;
    QPointer<QWidget> m_window;
    QPointer<QTextBrowser> m_browser;
    QString m_helpFile;
};

} // namespace kilostan::ui
