#pragma once

#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

namespace kilostan::ui {

// The help file every help command names, relative to the working directory.
inline const QString kHelpFile = QStringLiteral("Kilostan.HLP");

inline const QString kHelpCaption = QStringLiteral("Pomoc - KILOSTAN");

// The topic shown by the window's "Spis treści" button.
inline constexpr int kHelpIndexTopic = 0;

// The file that holds help topic N, "topic<N>.html": looked for in the "help" folder beside the
// program, then in the "help" folder beside the help file the program names (a name relative to
// the working directory); empty when neither holds it.
QString helpTopicPath(int topic, const QString& programDir, const QString& helpFile);

// The program's help: HTML topics shown in one modeless window, "HelpWindow", reused for every
// topic, with working links between topics.
class HelpViewer {
public:
    HelpViewer() = default;
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // Opens the topic, or a line saying it is missing. The help file name only says where the
    // topics lie; the program always passes "Kilostan.HLP".
    void showTopic(const QString& helpFile, int topic);

    // Null until the first topic has been shown.
    QWidget* window() const;
    QTextBrowser* browser() const;

private:
    void createWindow();
    void keepUsableOver(QWidget* modal);

    QPointer<QWidget> m_window;
    QPointer<QTextBrowser> m_browser;
    QString m_helpFile;
};

} // namespace kilostan::ui
