#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kilostan::report {

// How far a long printout has come, and whether the user wants it stopped: laying out its pages,
// then writing or printing them, each a stage of so many steps.
class Progress {
public:
    virtual ~Progress() = default;

    // A stage begins: what it does, in words the user reads, and how many steps it takes.
    virtual void stage(const QString& label, int steps) = 0;
    // So many steps of the stage are done; false once the user has cancelled, and from then on.
    virtual bool advance(int done) = 0;
    virtual bool cancelled() const = 0;

    // Progress nobody watches and nobody cancels.
    static Progress& none();
};

// The stages of a printout.
inline QString layingOutStage() {
    return QStringLiteral("Układanie stron wydruku…");
}
inline QString printingStage() {
    return QStringLiteral("Drukowanie…");
}
inline QString writingPdfStage() {
    return QStringLiteral("Zapisywanie pliku PDF…");
}

// For tests: writes the stages down and cancels, when told, once a stage has done so many steps.
class ScriptedProgress : public Progress {
public:
    void stage(const QString& label, int steps) override;
    bool advance(int done) override;
    bool cancelled() const override { return m_cancelled; }

    // The user presses "Anuluj" once the stage of this label has done the steps.
    void cancelAt(const QString& label, int done);
    // "<label> <steps>" for every stage begun.
    const QStringList& stages() const { return m_stages; }

private:
    QStringList m_stages;
    QString m_label;
    QString m_cancelLabel;
    int m_cancelAt = -1;
    bool m_cancelled = false;
};

} // namespace kilostan::report
