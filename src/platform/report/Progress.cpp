/*
 * Provides a progress that ignores its stages and one that records them and can cancel at a chosen
 * point.
 */
#include "platform/report/Progress.h"

namespace kilostan::report {
namespace {

class NoProgress : public Progress {
public:
    void stage(const QString&, int) override {}
    bool advance(int) override { return true; }
    bool cancelled() const override { return false; }
};

} // namespace

Progress& Progress::none() {
    // Created at the first call and shared by all callers, which is harmless as it holds no state.
    static NoProgress nobody;
    return nobody;
}

void ScriptedProgress::stage(const QString& label, int steps) {
    m_label = label;
    m_stages << QStringLiteral("%1 %2").arg(label).arg(steps);
}

bool ScriptedProgress::advance(int done) {
    // Once set, the flag stays set, so later stages report the cancellation too.
    if (m_label == m_cancelLabel && done >= m_cancelAt)
        m_cancelled = true;
    return !m_cancelled;
}

void ScriptedProgress::cancelAt(const QString& label, int done) {
    m_cancelLabel = label;
    m_cancelAt = done;
}

} // namespace kilostan::report
