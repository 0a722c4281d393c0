#pragma once

#include "platform/report/Progress.h"

#include <QElapsedTimer>
#include <QProgressDialog>

namespace kilostan::report {

// The progress of a long printout on screen: a busy cursor while a stage runs and, once it takes
// more than a moment, a window with a progress bar and "Anuluj". The windows keep painting
// meanwhile; none but this one takes input until the stage ends.
class ProgressDialog : public Progress {
public:
    explicit ProgressDialog(QWidget* parent = nullptr);
    ~ProgressDialog() override;
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    void stage(const QString& label, int steps) override;
    bool advance(int done) override;
    bool cancelled() const override { return m_cancelled; }

    QProgressDialog& dialog() { return m_dialog; }

private:
    void setBusy(bool busy);

    QProgressDialog m_dialog;
    QElapsedTimer m_sinceRefresh;
    bool m_cancelled = false;
    bool m_busy = false;
};

} // namespace kilostan::report
