/*
 * Common base of a dialog that copies files between the program's data folder and an archive
 * folder: it shows both sides, lets the user pick the archive drive and folder, and displays the
 * progress of a run. Signals from the drive boxes and folder lists refill the file lists through
 * the Change and Click slots. During a run, freeSpaceMeasured, fileStarted and blockCopied update
 * the labels and bars and repaint them at once. releaseData and resumeData bracket the time in
 * which the data folder's users have let go of it, and leaving through WyjscieClick ends that
 * time.
 */
#include "backup/ArchiveWindow.h"

#include "backup/FolderList.h"
#include "backup/core/ArchivePlaces.h"
#include "backup/core/DataFolderUsers.h"
#include "platform/files/FolderLock.h"
#include "platform/files/Folders.h"
#include "platform/ui/Context.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/WindowParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kilostan::backup {

namespace {

const QString kInsertDiskette = QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ ");
const QString kInsertDisketteCaption = QStringLiteral("KOPIUJEMY");
const QString kAllFiles = QStringLiteral("Wszystkie pliki (*.*)");

// Returns the same pointer with its own type, so a new widget can be named inside the assignment.
// Ownership stays with the widget's Qt parent.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A caption above a control, naming it for assistive technology.
void addLabelled(QVBoxLayout* layout, QWidget* parent, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    // The "&" marks the shortcut letter in the label and would be noise in the spoken name, so it
    // is stripped from a copy: "&Foldery" is announced as "Foldery".
    control->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    layout->addWidget(label);
    layout->addWidget(control);
}

void listFileNames(QListWidget* list, const QString& folder) {
    list->clear();
    // The lock file marks the running program, not data: no copy takes it along.
    for (const files::FileEntry& file : files::listFiles(folder))
        if (file.name != files::FolderLock::fileName())
            list->addItem(file.name);
}

} // namespace

// The panels are built before the signals are connected, and the connections exist before the
// first directories are set, so the directoryChanged slots find their widgets ready.
ArchiveWindow::ArchiveWindow(ui::Context& context, DataFolderUsers& users, files::DriveSource drives,
                             const ArchiveWindowTexts& texts, QWidget* parent)
    : QDialog(parent), m_context(context), m_users(users), m_driveSource(std::move(drives)), m_texts(texts) {
    setObjectName(QString::fromLatin1(texts.objectName));
    setWindowTitle(texts.caption);
    setModal(true);
    buildProgramPanel();
    buildArchivePanel(texts);
    m_labelIleMiejsca = ui::namedLabel(this, "LabelIleMiejsca");
    m_labelKomunikat = ui::namedLabel(this, "LabelKomunikat");
    QFont large = m_labelKomunikat->font();
    large.setBold(true);
    large.setPointSize(large.pointSize() + 4);
    m_labelKomunikat->setFont(large);
    m_labelKomunikat->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_labelKomunikat->hide();

    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    QPushButton* pomoc = ui::namedButton(this, "Pomoc", QStringLiteral("&Pomoc"));
    QPushButton* wyjscie = ui::namedButton(this, "Wyjscie", QStringLiteral("&Wyjście"));
    // Enter in a folder list opens the folder; it must not press a button.
    for (QPushButton* button : {pomoc, wyjscie})
        button->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(pomoc);
    buttons->addWidget(wyjscie);

    auto* panels = new QHBoxLayout;
    panels->addWidget(m_panel1);
    // buildArchivePanel keeps no member for its group box, so it is looked up by object name. That
    // call must come first and the name must stay "Panel2", otherwise a null pointer goes into the
    // layout.
    panels->addWidget(findChild<QGroupBox*>(QStringLiteral("Panel2")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panels);
    layout->addWidget(m_labelIleMiejsca);
    layout->addWidget(m_labelKomunikat);
    layout->addWidget(buildProgressPanel(texts));
    layout->addWidget(m_buttons);

    connect(pomoc, &QPushButton::clicked, this, &ArchiveWindow::PomocClick);
    connect(wyjscie, &QPushButton::clicked, this, &ArchiveWindow::WyjscieClick);
    ui::closeOnEscape(this, wyjscie);
    connect(m_dyski, &QComboBox::currentIndexChanged, this, &ArchiveWindow::DyskiChange);
    connect(m_katalogi, &FolderList::directoryChanged, this, &ArchiveWindow::KatalogiChange);
    connect(m_dyskDlaArchiwum, &QComboBox::currentIndexChanged, this, &ArchiveWindow::DyskDlaArchiwumChange);
    connect(m_dyskDlaArchiwum, &QComboBox::activated, this, &ArchiveWindow::DyskDlaArchiwumClick);
    connect(m_katalogDlaArchiwum, &FolderList::directoryChanged, this,
            &ArchiveWindow::KatalogDlaArchiwumChange);
    connect(m_katalogDlaArchiwum, &QListWidget::itemClicked, this, &ArchiveWindow::KatalogDlaArchiwumClick);

    refreshDrives();
    // refreshDrives fills the boxes with their signals blocked, so the program side has to be
    // loaded by an explicit call.
    DyskiChange();
    if (!m_katalogDlaArchiwum->setDirectory(installationFolder(m_context.dataFolder)))
        m_katalogDlaArchiwum->setDirectory(programDrive().root());
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::buildProgramPanel() {
    m_panel1 = named(new QGroupBox(QStringLiteral("Dysk, foldery i dane programu"), this), "Panel1");
    m_dyski = named(new QComboBox(m_panel1), "Dyski");
    m_katalogi = named(new FolderList(m_panel1), "Katalogi");
    m_pliki = named(new QListWidget(m_panel1), "Pliki");
    m_pliki->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_filtr = named(new QComboBox(m_panel1), "Filtr");
    m_filtr->addItem(kAllFiles);
    m_filtr->setAccessibleName(QStringLiteral("Typ plików"));
    auto* layout = new QVBoxLayout(m_panel1);
    addLabelled(layout, m_panel1, QStringLiteral("Dysk, na którym jest program"), m_dyski);
    addLabelled(layout, m_panel1, QStringLiteral("Foldery programu"), m_katalogi);
    addLabelled(layout, m_panel1, QStringLiteral("Pliki danych programu"), m_pliki);
    layout->addWidget(m_filtr);
    // Display only: the program's side shows what is copied, never chosen.
    m_panel1->setEnabled(false);
}

void ArchiveWindow::buildArchivePanel(const ArchiveWindowTexts& texts) {
    auto* panel2 = named(new QGroupBox(texts.archiveHeading, this), "Panel2");
    m_dyskDlaArchiwum = named(new QComboBox(panel2), "DyskDlaArchiwum");
    m_katalogDlaArchiwum = named(new FolderList(panel2), "KatalogDlaArchiwum");
    m_plikiArchiwum = named(new QListWidget(panel2), "PlikiArchiwum");
    auto* layout = new QVBoxLayout(panel2);
    addLabelled(layout, panel2, texts.archiveDriveLabel, m_dyskDlaArchiwum);
    addLabelled(layout, panel2, QStringLiteral("Foldery archiwum"), m_katalogDlaArchiwum);
    addLabelled(layout, panel2, QStringLiteral("Pliki archiwum programu"), m_plikiArchiwum);
}

// Creates the labels and bars that the progress methods write to. Three labels take their object
// names from the texts, so these differ with the window's purpose.
QWidget* ArchiveWindow::buildProgressPanel(const ArchiveWindowTexts& texts) {
    auto* panel3 = named(new QGroupBox(this), "Panel3");
    m_labelCo = ui::namedLabel(panel3, texts.copyingName, texts.copying);
    m_labelCoKopiuje = ui::namedLabel(panel3, "LabelCoKopiuje");
    m_labelDo = ui::namedLabel(panel3, "LabelDo", QStringLiteral("Do :"));
    m_labelGdzieKopiuje = ui::namedLabel(panel3, "LabelGdzieKopiuje");
    m_labelSkopiowano = ui::namedLabel(panel3, texts.copiedName, texts.copied);
    m_labelProcent = ui::namedLabel(panel3, "LabelProcent");
    m_labelLicznik = ui::namedLabel(panel3, "LabelLicznik");
    m_labelWszystko = ui::namedLabel(panel3, texts.allName, texts.all);
    m_progressBar1 = named(new QProgressBar(panel3), "ProgressBar1");
    m_progressBar2 = named(new QProgressBar(panel3), "ProgressBar2");
    m_progressBar1->setAccessibleName(QStringLiteral("Postęp kopiowanego zbioru"));
    m_progressBar2->setAccessibleName(QStringLiteral("Postęp całości"));
    for (QProgressBar* bar : {m_progressBar1, m_progressBar2}) {
        // Both bars count in percent, which lets blockCopied pass its results on unscaled.
        bar->setRange(0, 100);
        bar->setValue(0);
    }
    auto* layout = new QGridLayout(panel3);
    layout->addWidget(m_labelCo, 0, 0);
    layout->addWidget(m_labelCoKopiuje, 0, 1, 1, 3);
    layout->addWidget(m_labelDo, 1, 0);
    layout->addWidget(m_labelGdzieKopiuje, 1, 1, 1, 3);
    layout->addWidget(m_labelSkopiowano, 2, 0);
    layout->addWidget(m_labelProcent, 2, 1);
    layout->addWidget(m_labelLicznik, 2, 2);
    layout->addWidget(m_progressBar1, 3, 0, 1, 4);
    layout->addWidget(m_labelWszystko, 4, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("0 %"), panel3), 5, 0);
    layout->addWidget(m_progressBar2, 5, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("100 %"), panel3), 5, 3);
    return panel3;
}

// Puts the button at the far left, ahead of the stretch and the two fixed buttons. Adding A and
// then B therefore shows B, A, Pomoc, Wyjscie. The cast relies on the constructor giving m_buttons
// a QHBoxLayout.
void ArchiveWindow::addActionButton(QPushButton* button) {
    button->setAutoDefault(false);
    static_cast<QHBoxLayout*>(m_buttons->layout())->insertWidget(0, button);
}

void ArchiveWindow::showEvent(QShowEvent* event) {
    refreshDrives();
    // The window lives as long as the program, which adds tables to the data folder (the start-up
    // steps, the deadlines, the lump sums) and archives to the archive drive: both sides are
    // listed as they are now.
    DyskiChange();
    // Setting the current folder again rereads it. If it has gone, for instance with a removed
    // stick, the view falls back to the root of the drive now selected.
    if (!m_katalogDlaArchiwum->setDirectory(m_katalogDlaArchiwum->directory()))
        DyskDlaArchiwumChange();
    QDialog::showEvent(event);
}

// The drives are listed afresh whenever the window opens: a stick may have come or gone. The
// archive side keeps its drive when that drive is still there.
void ArchiveWindow::refreshDrives() {
    // The name is saved before clear() wipes it; an index would not do, since the new list may be
    // ordered differently.
    const QString chosen = m_dyskDlaArchiwum->currentText();
    m_drives = m_driveSource();
    // Clearing and refilling would emit currentIndexChanged and run the slots on a half-filled
    // box, possibly asking for a diskette. In return, callers must refresh the views themselves.
    const QSignalBlocker programBlock(m_dyski);
    const QSignalBlocker archiveBlock(m_dyskDlaArchiwum);
    m_dyski->clear();
    // The first drive is by convention the program's, so the drive source must deliver at least
    // one.
    m_dyski->addItem(m_drives.front()->name());
    m_dyskDlaArchiwum->clear();
    for (const auto& drive : m_drives)
        m_dyskDlaArchiwum->addItem(drive->name());
    // findText gives -1 for a drive that has gone, which max turns into 0, the program's drive.
    m_dyskDlaArchiwum->setCurrentIndex(std::max(0, m_dyskDlaArchiwum->findText(chosen)));
}

QString ArchiveWindow::dataFolder() const {
    return m_context.dataFolder;
}

files::Drive& ArchiveWindow::programDrive() const {
    return *m_drives.front();
}

files::Drive& ArchiveWindow::archiveDrive() const {
    // Rows of the box match positions in m_drives because refreshDrives fills both together. An
    // empty selection (-1) counts as the first drive, and archiveOnProgramDrive follows the same
    // rule.
    return *m_drives.at(std::max(0, m_dyskDlaArchiwum->currentIndex()));
}

bool ArchiveWindow::archiveOnProgramDrive() const {
    return m_dyskDlaArchiwum->currentIndex() <= 0;
}

void ArchiveWindow::DyskiChange() {
    if (!m_katalogi->setDirectory(dataFolder()))
        m_katalogi->setDirectory(programDrive().root());
}

void ArchiveWindow::KatalogiChange() {
    listFileNames(m_pliki, m_katalogi->directory());
}

void ArchiveWindow::DyskDlaArchiwumChange() {
    // A negative free-space figure is shown as 0 kB.
    m_labelIleMiejsca->setText(
        QStringLiteral("Wolnego miejsca na dysku jest ") +
        QString::number(files::kilobytes(std::max<qint64>(0, archiveDrive().freeBytes()))) +
        QStringLiteral(" kB"));
    if (!m_katalogDlaArchiwum->setDirectory(archiveDrive().root()))
        askForDiskette();
}

void ArchiveWindow::KatalogDlaArchiwumChange() {
    listArchiveFiles();
}

void ArchiveWindow::KatalogDlaArchiwumClick() {
    listArchiveFiles();
}

// Connected to activated, which fires even when the same drive is picked again and
// currentIndexChanged stays silent. Picking it once more thus relists the folder after a diskette
// was inserted.
void ArchiveWindow::DyskDlaArchiwumClick() {
    listArchiveFiles();
}

// Readability is tested on each call, since a medium can vanish while its folder is still
// selected.
void ArchiveWindow::listArchiveFiles() {
    if (!files::isReadableFolder(m_katalogDlaArchiwum->directory()))
        askForDiskette();
    else
        listFileNames(m_plikiArchiwum, m_katalogDlaArchiwum->directory());
}

// A folder that cannot be read (no diskette in the drive) only asks for a diskette; either
// answer returns.
void ArchiveWindow::askForDiskette() {
    // Names from the folder shown before must not remain as if they were on the unreadable one.
    m_plikiArchiwum->clear();
    m_context.prompter.question(kInsertDiskette, kInsertDisketteCaption);
}

void ArchiveWindow::WyjscieClick() {
    // The data folder goes back to its users before the dialog closes; without a prior release
    // this does nothing.
    resumeData();
    resetArchiveView();
    accept();
}

void ArchiveWindow::PomocClick() {
    m_context.help.showTopic(ui::kHelpFile, m_texts.helpTopic);
}

// The flag makes repeated calls harmless and pairs each release with one resume. It is set after
// the call, so a release that throws does not count as done.
void ArchiveWindow::releaseData() {
    if (m_released)
        return;
    m_users.releaseDataFolder();
    m_released = true;
}

void ArchiveWindow::resumeData() {
    if (!m_released)
        return;
    m_users.resumeDataFolder();
    // Cleared last: if resuming throws, the folder still counts as released and a later call tries
    // again.
    m_released = false;
}

void ArchiveWindow::resetArchiveView() {
    // Changing the drive runs DyskDlaArchiwumChange, which moves the list to the drive's root, so
    // the installation folder must be set afterwards or the root would win.
    m_dyskDlaArchiwum->setCurrentIndex(0);
    if (!m_katalogDlaArchiwum->setDirectory(installationFolder(m_context.dataFolder)))
        m_context.prompter.information(missingFolderMessage());
    // The program folder itself has not changed and may send no signal, but its files may differ
    // after a run, so they are relisted directly.
    KatalogiChange();
}

void ArchiveWindow::setProgressCaptions(const QString& what, const QString& where, const QString& done,
                                        const QString& all) {
    m_labelCo->setText(what);
    m_labelDo->setText(where);
    m_labelSkopiowano->setText(done);
    m_labelWszystko->setText(all);
}

// repaint() draws immediately, whereas update() would wait for the event loop, which gets no turn
// while a copy is running in this thread.
void ArchiveWindow::repaintNow(QWidget* widget) {
    if (widget->isVisible())
        widget->repaint();
}

void ArchiveWindow::showMessage(const QString& text) {
    m_labelKomunikat->setText(text);
    m_labelKomunikat->show();
    repaintNow(m_labelKomunikat);
}

void ArchiveWindow::hideMessage() {
    m_labelKomunikat->hide();
}

// Resets the byte counters along with the display. m_freeKb is kept, so a new run needs
// freeSpaceMeasured before its first block to show a current figure.
void ArchiveWindow::clearProgress() {
    m_progressBar1->setValue(0);
    m_progressBar2->setValue(0);
    for (QLabel* label : {m_labelCoKopiuje, m_labelGdzieKopiuje, m_labelLicznik, m_labelProcent})
        label->clear();
    m_runCopied = 0;
    m_copiedAtMeasure = 0;
}

void ArchiveWindow::showFreeSpace(qint64 freeKb) {
    m_labelIleMiejsca->setText(QStringLiteral("Wolnego miejsca na dysku jest :") + QString::number(freeKb) +
                               QStringLiteral(" kB"));
    repaintNow(m_labelIleMiejsca);
}

QString ArchiveWindow::withSkipped(const QString& text, const QStringList& skipped) {
    if (skipped.isEmpty())
        return text;
    return text +
           QStringLiteral("\n\nPominięto, bo nie są zwykłymi plikami (skróty, dowiązania, potoki, "
                          "urządzenia): ") +
           skipped.join(QStringLiteral(", "));
}

// Records the free space together with the bytes copied so far, as the base for the estimate in
// blockCopied. Measured after 204800 bytes, a run that reaches 307200 has only the later 102400
// deducted, because the measurement already reflects the rest.
void ArchiveWindow::freeSpaceMeasured(qint64 freeKb) {
    m_freeKb = freeKb;
    m_copiedAtMeasure = m_runCopied;
}

void ArchiveWindow::fileStarted(const FileCopy& file) {
    m_labelCoKopiuje->setText(file.source);
    m_labelGdzieKopiuje->setText(file.destination);
    m_labelLicznik->setText(QStringLiteral("Zbiór ") + QString::number(file.number));
    for (QWidget* label : {m_labelCoKopiuje, m_labelGdzieKopiuje, m_labelLicznik})
        repaintNow(label);
}

// Takes running totals in bytes, not the size of the latest block. m_runCopied is stored so that
// the next freeSpaceMeasured knows where it stands.
void ArchiveWindow::blockCopied(const FileCopy& file, qint64 fileCopied, qint64 runCopied, qint64 runTotal) {
    m_runCopied = runCopied;
    // Whole percent, rounded down: 512 of 1536 bytes gives 51200 / 1536 = 33. An empty file shows
    // 0 instead of dividing by zero.
    const int filePercent = file.size > 0 ? int(fileCopied * 100 / file.size) : 0;
    m_labelProcent->setText(QString::number(filePercent) + QStringLiteral("% zbioru"));
    // The space is estimated from the last measurement, which spares asking the drive after each
    // block.
    showFreeSpace(m_freeKb - files::kilobytes(runCopied - m_copiedAtMeasure));
    m_progressBar1->setValue(filePercent);
    // With nothing to copy in total the overall bar keeps its value, again avoiding a division by
    // zero.
    if (runTotal > 0)
        m_progressBar2->setValue(int(runCopied * 100 / runTotal));
    // The casts give the braced list one element type; labels and bars mixed would not compile.
    for (QWidget* widget : {static_cast<QWidget*>(m_labelProcent), static_cast<QWidget*>(m_labelLicznik),
                            static_cast<QWidget*>(m_progressBar1), static_cast<QWidget*>(m_progressBar2)})
        repaintNow(widget);
}

} // namespace kilostan::backup
