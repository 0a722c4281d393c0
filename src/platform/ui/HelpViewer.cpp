/*
 * Finds help topics as HTML files on disk and shows them in a single window, built on the first
 * request and reused afterwards. Each showTopic call makes sure the window exists, moves it under
 * the active modal dialog if there is one, looks the topic up in the folders and loads it, or a
 * notice that it is missing. Both widget pointers are guarded, because a dialog that has become
 * the window's parent destroys it together with itself; the next request then builds a new one.
 */
#include "platform/ui/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

namespace kilostan::ui {

namespace {

// The number fills both %1 places in one arg call, leaving %2 for the folders; these are escaped
// because paths may hold characters that HTML would read as markup.
QString missingTopicHtml(int topic, const QStringList& folders) {
    return QStringLiteral("<p>Nie znaleziono tematu pomocy nr %1 (plik topic%1.html) w folderach pomocy "
                          "programu: %2.</p>")
        .arg(topic)
        .arg(folders.join(QStringLiteral(", ")).toHtmlEscaped());
}

} // namespace

QStringList helpFolders(const QString& programDir) {
    const QDir program(programDir);
    // For /opt/k/bin this gives /opt/k/bin/help and /opt/k/share/kilostan/help; neither has to
    // exist.
    return {QDir::cleanPath(program.filePath(QStringLiteral("help"))),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/kilostan/help")))};
}

QString helpTopicPath(int topic, const QStringList& folders) {
    const QString name = QStringLiteral("topic%1.html").arg(topic);
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

HelpViewer::HelpViewer(QStringList folders) : m_folders(std::move(folders)) {}

HelpViewer::~HelpViewer() {
    // Null when a parent dialog has already destroyed the window; deleting null does nothing.
    delete m_window;
}

QWidget* HelpViewer::window() const {
    return m_window;
}

QTextBrowser* HelpViewer::browser() const {
    return m_browser;
}

void HelpViewer::showTopic(const QString& helpFile, int topic) {
    m_helpFile = helpFile;
    if (!m_window)
        createWindow();
    keepUsableOver(QApplication::activeModalWidget());

    const QString path = helpTopicPath(topic, m_folders);
    if (path.isEmpty())
        m_browser->setHtml(missingTopicHtml(topic, m_folders));
    else
        m_browser->setSource(QUrl::fromLocalFile(path));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HelpViewer::createWindow() {
    m_window = new QWidget(nullptr, Qt::Window);
    m_window->setObjectName(QStringLiteral("HelpWindow"));
    m_window->setWindowTitle(kHelpCaption);
    m_window->resize(720, 600);

    m_browser = new QTextBrowser(m_window);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setAccessibleName(QStringLiteral("Treść pomocy"));

    auto* index = new QPushButton(QStringLiteral("Spis &treści"), m_window);
    auto* back = new QPushButton(QStringLiteral("&Wstecz"), m_window);
    auto* forward = new QPushButton(QStringLiteral("&Dalej"), m_window);
    auto* close = new QPushButton(QStringLiteral("&Zamknij"), m_window);
    back->setEnabled(false);
    forward->setEnabled(false);
    // The window is the connection's context, so the lambda, which uses this viewer, goes away
    // with the window that the destructor deletes.
    QObject::connect(index, &QPushButton::clicked, m_window,
                     [this] { showTopic(m_helpFile, kHelpIndexTopic); });
    QObject::connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    QObject::connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    QObject::connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    QObject::connect(close, &QPushButton::clicked, m_window, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(index);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(m_window);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
}

// A window outside an application-modal dialog takes no input while the dialog is up, and most
// windows of the program that offer help are modal: the help window goes along with the dialog
// that asked for it, and back to standing alone when help is asked for outside any dialog.
void HelpViewer::keepUsableOver(QWidget* modal) {
    // setParent hides a widget, so it is skipped when the parent stays the same, including none
    // before and none now.
    if (m_window->parentWidget() == modal)
        return;
    const bool shown = m_window->isVisible();
    // Taken before setParent, which may lose the place on the screen; showTopic shows the window
    // again afterwards.
    const QRect geometry = m_window->geometry();
    m_window->setParent(modal, Qt::Window);
    if (shown)
        m_window->setGeometry(geometry);
}

} // namespace kilostan::ui
