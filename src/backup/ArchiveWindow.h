#pragma once

#include "backup/core/CopyRun.h"
#include "platform/files/Drive.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace kilostan::ui {
struct Context;
}

namespace kilostan::backup {

class DataFolderUsers;
class FolderList;

// What tells the backup window and the restore window apart on the layout they share.
struct ArchiveWindowTexts {
    const char* objectName;
    QString caption;
    QString archiveHeading;
    QString archiveDriveLabel;
    const char* copyingName; // the progress captions: "Kopiuję :", "Skopiowano ", "Kopia wszystkich danych"
    QString copying;
    const char* copiedName;
    QString copied;
    const char* allName;
    QString all;
    int helpTopic;
};

// The layout and handlers shared by the backup and the restore windows: the program's drive,
// folders and data files on the left, the archive drive, folders and files on the right, the
// free space, a large message, the progress of the copy and the buttons.
class ArchiveWindow : public QDialog, protected CopyListener {
    Q_OBJECT
public:
    ~ArchiveWindow() override;

    // The program's folder list follows the program's drive, its file list the folder.
    void DyskiChange();
    void KatalogiChange();
    // The archive folder list follows the archive drive, with that drive's free space.
    void DyskDlaArchiwumChange();
    // The archive file list follows the archive folder.
    void KatalogDlaArchiwumChange();
    void KatalogDlaArchiwumClick();
    void DyskDlaArchiwumClick();
    // Reopens the tables, resets the archive view and closes the window.
    void WyjscieClick();
    void PomocClick();

protected:
    ArchiveWindow(ui::Context& context, DataFolderUsers& users, files::DriveSource drives,
                  const ArchiveWindowTexts& texts, QWidget* parent);

    // The message when the folder that the archive view resets to is missing.
    virtual QString missingFolderMessage() const = 0;

    void addActionButton(QPushButton* button);
    void showEvent(QShowEvent* event) override;

    // Closes the tables before the files are touched; reopens them once.
    void releaseData();
    void resumeData();
    // The archive side back on the program's drive and its installation folder.
    void resetArchiveView();

    QString dataFolder() const;
    files::Drive& programDrive() const;
    files::Drive& archiveDrive() const;
    bool archiveOnProgramDrive() const;

    void setProgressCaptions(const QString& what, const QString& where, const QString& done,
                             const QString& all);
    void showMessage(const QString& text);
    void hideMessage();
    void clearProgress();
    void showFreeSpace(qint64 freeKb);
    void repaintNow(QWidget* widget);
    // A closing message followed by the names of what the copy left out, if anything.
    static QString withSkipped(const QString& text, const QStringList& skipped);

    void freeSpaceMeasured(qint64 freeKb) override;
    void fileStarted(const FileCopy& file) override;
    void blockCopied(const FileCopy& file, qint64 fileCopied, qint64 runCopied, qint64 runTotal) override;

    ui::Context& m_context;
    DataFolderUsers& m_users;
    files::DriveSource m_driveSource;
    files::DriveList m_drives;
    ArchiveWindowTexts m_texts;
    bool m_released = false;
    qint64 m_freeKb = 0;
    qint64 m_copiedAtMeasure = 0;
    qint64 m_runCopied = 0;

    QGroupBox* m_panel1;
    QComboBox* m_dyski;
    FolderList* m_katalogi;
    QListWidget* m_pliki;
    QComboBox* m_filtr;
    QComboBox* m_dyskDlaArchiwum;
    FolderList* m_katalogDlaArchiwum;
    QListWidget* m_plikiArchiwum;
    QLabel* m_labelIleMiejsca;
    QLabel* m_labelKomunikat;
    QLabel* m_labelCo;
    QLabel* m_labelCoKopiuje;
    QLabel* m_labelDo;
    QLabel* m_labelGdzieKopiuje;
    QLabel* m_labelSkopiowano;
    QLabel* m_labelProcent;
    QLabel* m_labelLicznik;
    QLabel* m_labelWszystko;
    QProgressBar* m_progressBar1;
    QProgressBar* m_progressBar2;
    QWidget* m_buttons;

private:
    void buildProgramPanel();
    void buildArchivePanel(const ArchiveWindowTexts& texts);
    QWidget* buildProgressPanel(const ArchiveWindowTexts& texts);
    void refreshDrives();
    void listArchiveFiles();
    void askForDiskette();
};

} // namespace kilostan::backup
