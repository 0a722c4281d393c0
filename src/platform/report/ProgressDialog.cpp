#include "platform/report/ProgressDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace kilostan::report {
namespace {

// Work shorter than this shows only the busy cursor.
constexpr int kShowAfterMilliseconds = 400;
// The bar and the windows are brought up to date this often, not at every step.
constexpr int kRefreshMilliseconds = 50;

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent)
    : m_dialog(QString(), QStringLiteral("Anuluj"), 0, 1, parent) {
    m_dialog.setObjectName(QStringLiteral("PostepWydruku"));
    m_dialog.setWindowTitle(QStringLiteral("KILOSTAN"));
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setMinimumDuration(kShowAfterMilliseconds);
    m_dialog.reset(); // it shows itself only once a stage has run for a while
    QObject::connect(&m_dialog, &QProgressDialog::canceled, [this] { m_cancelled = true; });
}

ProgressDialog::~ProgressDialog() {
    setBusy(false);
}

void ProgressDialog::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void ProgressDialog::stage(const QString& label, int steps) {
    setBusy(true);
    m_dialog.setLabelText(label);
    m_dialog.setRange(0, std::max(steps, 1));
    m_dialog.setValue(0);
    m_sinceRefresh.start();
}

bool ProgressDialog::advance(int done) {
    if (m_cancelled)
        return false;
    const bool finished = done >= m_dialog.maximum();
    if (finished || m_sinceRefresh.hasExpired(kRefreshMilliseconds)) {
        m_dialog.setValue(std::min(done, m_dialog.maximum()));
        // Until the window shows and holds the input to itself, the user's clicks wait.
        QCoreApplication::processEvents(m_dialog.isVisible() ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
        m_sinceRefresh.start();
    }
    // Between stages the user may be asked something (a file's name, a question).
    if (finished)
        setBusy(false);
    return !m_cancelled;
}

} // namespace kilostan::report
