/*
 * Runs a backup from the window: the click releases the data folder, works out the archive folder
 * and copies into a dated folder or onto diskettes. The copying functions in core call back into
 * the window as their CopyListener, and the nested Diskettes class answers the questions a
 * diskette run asks. Both routes hide the large message when the copy returns, before a result is
 * announced. finish reopens the tables, so it has to come after the last file access.
 */
#include "backup/TKopiujProgram.h"

#include "backup/FolderList.h"
#include "backup/core/ArchivePlaces.h"
#include "backup/core/DisketteBackup.h"
#include "backup/core/FolderBackup.h"
#include "platform/files/Folders.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace kilostan::backup {

namespace {

const QString kCopyingMessage = QStringLiteral("PROSZĘ CZEKAĆ - KOPIUJĘ ZBIORY DO ARCHIWUM");
const QString kCopied = QStringLiteral("KOPIA PROGRAMU WYKONANA PRAWIDŁOWO");
const QString kIncomplete = QStringLiteral("NIEPEŁNA KOPIA PROGRAMU");
const QString kCopyCaption = QStringLiteral("KOPIUJEMY");

ArchiveWindowTexts backupTexts() {
    return {"TKopiujProgram",
            QStringLiteral("KOPIA DANYCH PROGRAMU KILOSTAN"),
            QStringLiteral("Wybór dysku dla kopii danych prog."),
            QStringLiteral("Dysk dla archiwum danych"),
            "LabelKopiuje",
            QStringLiteral("Kopiuję :"),
            "LabelSkopiowano",
            QStringLiteral("Skopiowano "),
            "LabelKopiaWszystko",
            QStringLiteral("Kopia wszystkich danych"),
            10};
}

} // namespace

// The questions of a backup onto diskettes as message boxes, the wiping of a diskette on the
// progress display.
class TKopiujProgram::Diskettes : public DisketteDialog {
public:
    // Lives on the stack of copyToDiskettes, so the window it refers to outlasts it.
    explicit Diskettes(TKopiujProgram& window) : m_window(window) {}

    // least comes from DisketteRun::run: 3000 KB onto 1400 KB diskettes gives 3000 / 1400 + 1 = 3.
    // Answering no ends the run as Stopped before any file is copied.
    bool confirmDiskettes(int least) override {
        prompter().information(QStringLiteral("ILOŚĆ DYSKIETEK DO WYKONANIA KOPII BAZY MIN ") +
                               QString::number(least));
        return prompter().question(QStringLiteral("TWORZYMY KOPIE BAZY NA DYSKIETKACH ??"), kCopyCaption);
    }
    // Asked again for the same number until the diskette can be prepared; false gives up the whole
    // run.
    bool askForDiskette(int number) override {
        if (!prompter().question(QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ ") + QString::number(number),
                                 kCopyCaption))
            return false;
        m_window.showCopyCaptions();
        return true;
    }
    void fileTooLarge() override {
        prompter().information(QStringLiteral("Plik przekracza pojemność dyskietki - kopia przerwana"));
    }
    void cannotDelete(const QString& name) override {
        prompter().information(QStringLiteral("Pliku ") + name + QStringLiteral(" NIE MOŻNA USUNĄĆ"),
                               QStringLiteral("Błąd"));
    }
    void deletionStarted() override {
        m_window.setProgressCaptions(QStringLiteral("Usuwam:"), QString(), QStringLiteral("Usunięto"),
                                     QStringLiteral("Usuwanie wszystkich zbiorów"));
    }
    void entryDeleted(const QString& name, qint64 deleted, qint64 total, qint64 freeKb) override {
        m_window.showMessage(QStringLiteral("USUWAM ZBIORY Z DYSKIETKI"));
        m_window.m_labelCoKopiuje->setText(name);
        m_window.m_labelProcent->setText(QStringLiteral("100") + QStringLiteral(" % zbioru"));
        // Wiping 300 of 1200 bytes shows 25. With nothing but empty entries total is 0, and the
        // bar goes straight to 100 instead of dividing by zero.
        m_window.m_progressBar2->setValue(total > 0 ? int(deleted * 100 / total) : 100);
        m_window.showFreeSpace(freeKb);
        // The wipe runs inside the click handler, so these widgets are painted at once rather than
        // when control returns to the event loop.
        for (QWidget* widget :
             {static_cast<QWidget*>(m_window.m_labelCoKopiuje),
              static_cast<QWidget*>(m_window.m_labelProcent), static_cast<QWidget*>(m_window.m_progressBar2)})
            m_window.repaintNow(widget);
    }
    // Undoes what deletionStarted and entryDeleted put on the display, since the copying goes on
    // after the wipe.
    void deletionEnded() override {
        m_window.showMessage(kCopyingMessage);
        m_window.showCopyCaptions();
    }

private:
    ui::Prompter& prompter() { return m_window.m_context.prompter; }
    TKopiujProgram& m_window;
};

TKopiujProgram::TKopiujProgram(ui::Context& context, DataFolderUsers& users, files::DriveSource drives,
                               QWidget* parent)
    : ArchiveWindow(context, users, std::move(drives), backupTexts(), parent) {
    QPushButton* kopiuj = ui::namedButton(this, "Kopiuj", QStringLiteral("&Kopiuj"),
                                          QStringLiteral("Kopiowanie danych programu do archiwum"));
    addActionButton(kopiuj);
    connect(kopiuj, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { KopiujClick(); }); });
}

QString TKopiujProgram::missingFolderMessage() const {
    return QStringLiteral("DANE NIE SĄ ZAINSTALOWANE W KATALOGU ") + QLatin1Char('"') + dataFolder() +
           QLatin1Char('"');
}

void TKopiujProgram::showCopyCaptions() {
    setProgressCaptions(QStringLiteral("Kopiuję:"), QStringLiteral("do:"), QStringLiteral("Skopiowano"),
                        QStringLiteral("Kopia wszystkich zbiorów"));
}

void TKopiujProgram::KopiujClick() {
    releaseData();
    clearProgress();
    m_labelIleMiejsca->show();
    // copyToDiskettes leaves the filter disabled, so a new run switches it on again.
    m_filtr->setEnabled(true);
    const bool programDriveTarget = archiveOnProgramDrive();
    const QString archive =
        archiveFolder(archiveDrive(), programDriveTarget, m_context.dataFolder, m_context.drivePrefix);
    if (archiveDrive().isDiskette())
        copyToDiskettes();
    else
        copyToFolder(archive, destinationFolder(archiveDrive(), archive, m_context.today()));
}

void TKopiujProgram::copyToFolder(const QString& archive, const QString& destination) {
    // The space question is for a first backup to a drive: both folders new.
    const bool newFolders = files::createFolder(archive) && !QFileInfo::exists(destination);
    const qint64 freeKb = files::kilobytes(archiveDrive().freeBytes());
    // createFolder has run by now, even when the day's folder already exists, since it stands
    // first in the && above.
    m_katalogDlaArchiwum->setDirectory(archive);
    // An estimate for the question alone: it counts every listed file, while outcome.total comes
    // from the backup itself.
    const qint64 totalKb = files::kilobytes(files::totalSize(files::listFiles(dataFolder())));
    if (totalKb > freeKb && newFolders &&
        !m_context.prompter.question(
            QStringLiteral("ZA MAŁO MIEJSCA NA WYBRANYM DYSKU DLA KOPII PLIKÓW DANYCH"),
            QStringLiteral("Kontynuować")))
        return;
    showCopyCaptions();
    // The display subtracts the bytes written from this figure, so it has to be set before the
    // first block.
    freeSpaceMeasured(freeKb);
    showMessage(kCopyingMessage);
    // The lambda bounds the life of the busy cursor, which ends before the message boxes below
    // open.
    const CopyOutcome outcome = [&] {
        const ui::BusyCursor busy;
        return backupToFolder(dataFolder(), destination, *this);
    }();
    hideMessage();
    // Opened a second time so that a day's folder made by the copy appears in the list.
    m_katalogDlaArchiwum->setDirectory(archive);
    if (outcome.failure != files::CopyFailure::None) {
        reportFileFailure(outcome);
        m_context.prompter.information(withSkipped(kIncomplete, outcome.skipped));
        clearProgress();
        return;
    }
    finish(outcome);
}

void TKopiujProgram::copyToDiskettes() {
    m_filtr->setEnabled(false);
    Diskettes dialog(*this);
    showCopyCaptions();
    showMessage(kCopyingMessage);
    const DisketteOutcome outcome = backupToDiskettes(dataFolder(), archiveDrive(), dialog, *this);
    hideMessage();
    // Stopped covers a refused question and a file larger than a diskette; the dialog has already
    // dealt with the user, so no result is announced.
    if (outcome.end == DisketteEnd::Stopped) {
        clearProgress();
        return;
    }
    // Does nothing for None, so it needs no test here; after a failure its message precedes the
    // incomplete notice from finish.
    reportFileFailure(outcome.copy);
    finish(outcome.copy);
}

void TKopiujProgram::reportFileFailure(const CopyOutcome& outcome) {
    switch (outcome.failure) {
    case files::CopyFailure::None:
        return;
    case files::CopyFailure::ShortWrite:
        m_context.prompter.information(QStringLiteral("Błąd kopiowania"));
        return;
    case files::CopyFailure::SourceUnreadable:
        m_context.prompter.standardError(QStringLiteral("Nie można odczytać: ") + outcome.failedFile);
        return;
    case files::CopyFailure::DestinationUnwritable:
        m_context.prompter.standardError(QStringLiteral("Nie można zapisać w archiwum: ") +
                                         outcome.failedFile);
        return;
    }
}

void TKopiujProgram::finish(const CopyOutcome& outcome) {
    resumeData();
    resetArchiveView();
    // complete() needs copied == total as well as no failure: 4096 of 5000 bytes without a failure
    // still gives kIncomplete.
    m_context.prompter.information(withSkipped(outcome.complete() ? kCopied : kIncomplete, outcome.skipped));
    clearProgress();
}

} // namespace kilostan::backup
