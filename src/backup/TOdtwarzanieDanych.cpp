/*
 * Restores the program's data from a chosen archive folder. The click releases the data folder,
 * turns away a folder that isArchiveFolder rejects, then hands the copying to restoreFromArchive,
 * which tells the window of its progress as a CopyListener. The RestoreOutcome goes to report,
 * which tests the special cases before success and failure. Once releaseData has run, both the
 * early return and the full run call resumeData.
 */
#include "backup/TOdtwarzanieDanych.h"

#include "backup/FolderList.h"
#include "backup/core/ArchivePlaces.h"
#include "backup/core/Restore.h"
#include "platform/files/Folders.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kilostan::backup {

namespace {

const QString kNotAnArchive = QStringLiteral("TO NIE JEST KATALOG ARCHIWUM");

ArchiveWindowTexts restoreTexts() {
    return {"TOdtwarzanieDanych",
            QStringLiteral("ODTWARZANIE DANYCH PROGRAMU KILOSTAN"),
            QStringLiteral("Wybór dysku Archiwum do odtworzenia"),
            QStringLiteral("Dysk z archiwum danych"),
            "LabelOdtwarzam",
            QStringLiteral("Odtwarzam :"),
            "LabelOdtworzono",
            QStringLiteral("Odtworzono"),
            "LabelOdtwarzanieWszystko",
            QStringLiteral("Odtwarzanie wszystkich danych"),
            11};
}

} // namespace

TOdtwarzanieDanych::TOdtwarzanieDanych(ui::Context& context, DataFolderUsers& users,
                                       files::DriveSource drives, QWidget* parent)
    : ArchiveWindow(context, users, std::move(drives), restoreTexts(), parent) {
    QPushButton* odtworz =
        ui::namedButton(this, "Odtworz", QStringLiteral("&Odtwarzaj"),
                        QStringLiteral("Odtworzenie danych programu z wybranego folderu archiwum"));
    addActionButton(odtworz);
    connect(odtworz, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { OdtworzClick(); }); });
}

QString TOdtwarzanieDanych::missingFolderMessage() const {
    return QStringLiteral("ARCHIWUM NIE ZNAJDUJE SIĘ W KATALOGU ") + QLatin1Char('"') +
           programArchiveFolder(m_context.dataFolder) + QLatin1Char('"');
}

// On a hard drive only a folder in that drive's archive folder is restored from; diskettes
// hold nothing else.
bool TOdtwarzanieDanych::isArchiveFolder(const QString& folder) const {
    // The program's drive is tested first because its archive lies in the installation folder, not
    // at the drive root.
    if (archiveOnProgramDrive())
        return isInArchive(folder, installationFolder(m_context.dataFolder), kProgramArchiveName);
    if (archiveDrive().isDiskette())
        return true;
    // The folder at a drive root is spelled ARCHIWUM.Kil, yet kProgramArchiveName finds it, as
    // isInArchive ignores letter case.
    return isInArchive(folder, archiveDrive().root(), kProgramArchiveName);
}

void TOdtwarzanieDanych::OdtworzClick() {
    releaseData();
    clearProgress();
    m_labelIleMiejsca->show();
    m_filtr->setEnabled(true);
    // A copy, not the reference that directory() returns, so the folder checked is the one
    // restored from even if the list moves on.
    const QString chosen = m_katalogDlaArchiwum->directory();
    if (!isArchiveFolder(chosen)) {
        m_context.prompter.information(kNotAnArchive);
        resumeData();
        return;
    }
    DyskiChange();
    showMessage(QStringLiteral("PROSZĘ CZEKAĆ - ODTWARZAM ZBIORY Z ARCHIWUM"));
    // The program's drive is measured here, because this time the copy writes to that side.
    freeSpaceMeasured(files::kilobytes(programDrive().freeBytes()));
    const RestoreOutcome outcome = [&] {
        const ui::BusyCursor busy;
        return restoreFromArchive(chosen, dataFolder(), programArchiveFolder(m_context.dataFolder),
                                  m_context.today(), *this);
    }();
    hideMessage();
    // The tables reopen before report, so they do not stay closed while its message boxes wait for
    // the user.
    resumeData();
    report(outcome);
    clearProgress();
    resetArchiveView();
}

void TOdtwarzanieDanych::report(const RestoreOutcome& outcome) {
    // Tested before the zero counts, so a folder that meets both conditions is named as not being
    // an archive.
    if (outcome.holdsNoTable) {
        m_context.prompter.information(withSkipped(kNotAnArchive, outcome.copy.skipped));
        return;
    }
    // For 0 of 0 bytes without a failure CopyOutcome::complete() is true, so this case is settled
    // ahead of the success test.
    if (outcome.copy.copied == 0 && outcome.copy.total == 0) {
        m_context.prompter.information(
            QStringLiteral("NIE MOZNA KOPIOWAĆ KATALOGÓW - KLIKNIJ DWA RAZY WYBRANY KATALOG"));
        return;
    }
    if (outcome.restored()) {
        QString text = QStringLiteral("ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM ");
        if (!outcome.safetyFolder.isEmpty())
            text += QStringLiteral("\n\nZastąpione pliki danych zachowano w katalogu \"") +
                    outcome.safetyFolder + QLatin1Char('"');
        m_context.prompter.information(withSkipped(text, outcome.copy.skipped));
        return;
    }
    // unsoundTable is looked at only when the copy itself reported no failure; ShortWrite names no
    // file, the other causes do.
    if (outcome.copy.failure == files::CopyFailure::ShortWrite)
        m_context.prompter.information(QStringLiteral("Błąd odtwarzania"));
    else if (outcome.copy.failure == files::CopyFailure::SourceUnreadable)
        m_context.prompter.standardError(QStringLiteral("Nie można odczytać pliku ") +
                                         outcome.copy.failedFile);
    else if (outcome.copy.failure == files::CopyFailure::DestinationUnwritable)
        m_context.prompter.standardError(QStringLiteral("Nie można zapisać: ") + outcome.copy.failedFile);
    else if (!outcome.unsoundTable.isEmpty())
        m_context.prompter.standardError(QStringLiteral("Plik ") + outcome.unsoundTable +
                                         QStringLiteral(" z archiwum nie jest poprawną tablicą programu"));
    // Follows whichever cause was shown, or stands alone. Its second sentence holds only as long
    // as restoreFromArchive leaves the data folder as it was in each outcome that is not
    // restored().
    m_context.prompter.information(QStringLiteral("NIEPEŁNE ODTWORZENIE DANYCH") +
                                   QStringLiteral("\n\nDane programu nie zostały zmienione."));
}

} // namespace kilostan::backup
