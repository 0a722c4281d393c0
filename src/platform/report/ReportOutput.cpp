/*
 * Takes laid-out pages, directly drawn printouts, pictures and sheets to a preview, a printer or a
 * file, and tells the user when the output fails. ReportOutput decides where a printout goes and
 * leaves the windows to PrintDialogs, which has a widget version and a scripted one. PDF output
 * from the preview, from a printer set to a PDF file and from the offer made when there is no
 * printer all ends in writePdf, which builds a new file and replaces the old one only on success.
 * A false result can mean a cancel or a failure, so the progress object is asked which it was
 * before a message appears. The printer is shared: its document name and paper are set again
 * before pages are printed.
 */
#include "platform/report/ReportOutput.h"

#include "platform/export/SheetFile.h"
#include "platform/files/ReplaceFile.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/report/PageCanvas.h"
#include "platform/report/ProgressDialog.h"
#include "platform/report/Renderer.h"
#include "platform/ui/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

namespace kilostan::report {

namespace {

// Serves both as the text of the preview's action and as the caption of the file dialog it opens.
const QString kSaveAsPdf = QStringLiteral("Zapisz jako PDF");

// The scripted progress lent to one printout.
class LentProgress : public Progress {
public:
    // Callers own and destroy the progress they are given, while the script must outlive every
    // printout. This wrapper can be destroyed freely, since it only forwards to the owner, which
    // has to live longer than it does.
    explicit LentProgress(Progress& owner) : m_owner(owner) {}
    void stage(const QString& label, int steps) override { m_owner.stage(label, steps); }
    bool advance(int done) override { return m_owner.advance(done); }
    bool cancelled() const override { return m_owner.cancelled(); }

private:
    Progress& m_owner;
};

} // namespace

QString WidgetPrintDialogs::saveFileName(const QString& caption, const QString& suggested,
                                         const QString& filter) {
    // The program runs in its own folder: a file starts out under its proposed name in the user's
    // home folder, and the next one where the last one went.
    const QDir folder(m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder);
    // Only the file name of the suggestion is kept; its folder, the current one in ReportOutput's
    // calls, is replaced by the folder chosen above.
    const QString chosen = QFileDialog::getSaveFileName(
        m_parent, caption, folder.filePath(QFileInfo(suggested).fileName()), filter);
    // A cancelled dialog gives an empty name and leaves the remembered folder as it was.
    if (!chosen.isEmpty())
        m_lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

void WidgetPrintDialogs::preview(QPrinter& printer, const Pages& pages,
                                 const std::function<void()>& savePdf) {
    // exec() returns only when the preview is closed, so references held by savePdf need to last
    // just for this call.
    makePreviewDialog(printer, pages, savePdf, m_parent)->exec();
}

void WidgetPrintDialogs::printerSetup(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent ? parent : m_parent);
    dialog.setWindowTitle(QStringLiteral("Ustawienie drukarki"));
    dialog.exec();
}

std::unique_ptr<Progress> WidgetPrintDialogs::progress() {
    return std::make_unique<ProgressDialog>(m_parent ? m_parent : QApplication::activeWindow());
}

std::unique_ptr<Progress> ScriptedPrintDialogs::progress() {
    return std::make_unique<LentProgress>(m_progress);
}

void ScriptedPrintDialogs::printerSetup(QPrinter& printer, QWidget*) {
    ++m_printerSetups;
    if (m_setupChoice)
        m_setupChoice(printer);
}

QString ScriptedPrintDialogs::saveFileName(const QString&, const QString& suggested, const QString&) {
    // The suggestion is recorded even when the answer is a cancel. Answers are used up in the
    // order they were added.
    m_suggested.append(suggested);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

void ScriptedPrintDialogs::preview(QPrinter&, const Pages& pages, const std::function<void()>& savePdf) {
    m_previews.append(pages);
    // The flag is cleared before savePdf runs, so one request presses the action in one preview
    // only.
    if (std::exchange(m_saveFromPreview, false))
        savePdf();
}

std::unique_ptr<QPrintPreviewDialog> makePreviewDialog(QPrinter& printer, const Pages& pages,
                                                       const std::function<void()>& savePdf,
                                                       QWidget* parent) {
    // The paper is prepared before the dialog exists, because the preview paints through this same
    // printer.
    preparePaper(printer, pages);
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    dialog->setWindowTitle(pages.caption.isEmpty() ? pages.name : pages.caption);
    // The pages are captured by value: the signal comes again whenever the preview needs
    // repainting, possibly after the caller's reference has ended.
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, [pages](QPrinter* target) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        render(pages, *target);
        QGuiApplication::restoreOverrideCursor();
    });
    auto* save = new QAction(kSaveAsPdf, dialog.get());
    save->setObjectName(QStringLiteral("ZapiszJakoPdf"));
    QObject::connect(save, &QAction::triggered, [savePdf] { savePdf(); });
    // The preview dialog has no call for adding a button, so its tool bar is looked up among its
    // children. Without one the action is attached to the dialog itself; either way the dialog
    // owns it.
    if (auto* toolBar = dialog->findChild<QToolBar*>())
        toolBar->addAction(save);
    else
        dialog->addAction(save);
    return dialog;
}

bool writePdf(const Pages& pages, const QString& file, Progress& progress) {
    return files::replaceFile(file, [&pages, &progress](const QString& newFile) {
        // The writer is given a file of ours: it does not say when a write fails, the file does.
        QFile output(newFile);
        if (!output.open(QIODevice::WriteOnly))
            return false;
        bool rendered = false;
        {
            // The inner block destroys the writer before the file is checked, so whatever it still
            // writes on closing counts in the result.
            QPdfWriter writer(&output);
            writer.setTitle(pages.name);
            writer.setCreator(QStringLiteral("KILOSTAN"));
            preparePaper(writer, pages);
            rendered = render(pages, writer, progress, writingPdfStage());
        }
        // QFile buffers its writes, so a full disk may show only at the flush; the error state
        // also covers writes that failed earlier. A cancelled or failed rendering gives false
        // without flushing, and the existing file is then kept.
        return rendered && output.flush() && output.error() == QFileDevice::NoError;
    });
}

// Holds references only: the printer, the dialogs and the prompter must outlive this object.
ReportOutput::ReportOutput(QPrinter& printer, PrintDialogs& dialogs, ui::Prompter& prompter)
    : m_printer(printer), m_dialogs(dialogs), m_prompter(prompter) {}

void ReportOutput::show(const Pages& pages, bool direct) {
    if (direct)
        print(pages);
    else
        preview(pages);
}

void ReportOutput::preview(const Pages& pages) {
    // The callback refers to the caller's pages, which must therefore live until the preview
    // closes.
    m_dialogs.preview(m_printer, pages, [this, &pages] { savePdf(pages); });
}

bool ReportOutput::printerAvailable() const {
    // Without a print system Qt's printer writes PDF, but only into a file it is given.
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        return !m_printer.outputFileName().isEmpty();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool ReportOutput::print(const Pages& pages, Progress* progress) {
    // This test comes first because a printer in PDF format without a file name counts as
    // unavailable: it leads to the offer, while one with a name passes on to the branch below.
    // Declining the offer ends here with no file dialog.
    if (!printerAvailable())
        return offerPdfInstead() && savePdf(pages, progress);
    // A printer set up to print into a PDF file writes it whole, as every PDF is written.
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        return writePdfOrSay(pages, m_printer.outputFileName(), progress);
    m_printer.setDocName(pages.name);
    preparePaper(m_printer, pages);
    std::unique_ptr<Progress> own;
    Progress& shown = progressFor(progress, own);
    if (render(pages, m_printer, shown, printingStage()))
        return true;
    // A cancel is the user's own choice and gets no error message.
    if (shown.cancelled())
        return false;
    m_prompter.information(
        QStringLiteral("Nie udało się wydrukować na drukarce %1.").arg(m_printer.printerName()),
        QStringLiteral("Błąd"));
    return false;
}

bool ReportOutput::offerPdfInstead() {
    return m_prompter.question(QStringLiteral("Nie znaleziono żadnej zainstalowanej drukarki.\n"
                                              "Czy zapisać wydruk w pliku PDF?"),
                               QStringLiteral("WYBIERZ"));
}

QString ReportOutput::askFile(const QString& caption, const QString& name, const QString& suffix,
                              const QString& filter) {
    QString file = m_dialogs.saveFileName(caption, QDir::current().filePath(name + suffix), filter);
    // The comparison ignores case: with ".pdf", "raport" becomes "raport.pdf", "raport.PDF" stays
    // and "raport.txt" becomes "raport.txt.pdf".
    if (!file.isEmpty() && !file.endsWith(suffix, Qt::CaseInsensitive))
        file += suffix;
    return file;
}

QString ReportOutput::askPdfFile(const QString& name) {
    return askFile(kSaveAsPdf, name, QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
}

void ReportOutput::cannotWrite(const QString& file) {
    // The message promises that an earlier file is unchanged, so it fits only after a write that
    // replaces the file whole.
    m_prompter.information(
        QStringLiteral("Nie można zapisać pliku %1.\nSprawdź, czy na dysku jest wolne miejsce i "
                       "czy w tym folderze wolno zapisywać. Wcześniejszy plik o tej nazwie "
                       "pozostał bez zmian.")
            .arg(QDir::toNativeSeparators(file)),
        QStringLiteral("Błąd"));
}

// The caller declares own beside the returned reference, since a newly made progress lives only as
// long as own does.
Progress& ReportOutput::progressFor(Progress* given, std::unique_ptr<Progress>& own) {
    if (given)
        return *given;
    own = progress();
    return *own;
}

bool ReportOutput::writePdfOrSay(const Pages& pages, const QString& file, Progress* progress) {
    std::unique_ptr<Progress> own;
    Progress& shown = progressFor(progress, own);
    if (writePdf(pages, file, shown))
        return true;
    if (!shown.cancelled())
        cannotWrite(file);
    return false;
}

bool ReportOutput::savePdf(const Pages& pages, Progress* progress) {
    const QString file = askPdfFile(pages.name);
    // With no progress given, one is made only inside writePdfOrSay, so no progress window is open
    // while the user picks a file.
    return !file.isEmpty() && writePdfOrSay(pages, file, progress);
}

bool ReportOutput::savePicture(const Pages& pages, const QImage& image) {
    QString file = m_dialogs.saveFileName(QStringLiteral("Zapisz wykres"),
                                          QDir::current().filePath(pages.name + QStringLiteral(".png")),
                                          QStringLiteral("Obraz PNG (*.png);;PDF (*.pdf)"));
    if (file.isEmpty())
        return false;
    // The ending of the chosen name decides the format, not the filter picked in the dialog. Any
    // ending other than these two gets ".png" added, so "wykres.jpg" is saved as "wykres.jpg.png".
    if (file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return writePdfOrSay(pages, file, nullptr);
    if (!file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        file += QStringLiteral(".png");
    if (files::replaceFile(file, [&image](const QString& newFile) { return image.save(newFile, "PNG"); }))
        return true;
    cannotWrite(file);
    return false;
}

bool ReportOutput::printCanvas(const QString& name, const std::function<bool(print::Canvas&)>& draw) {
    // Only a printer that is available and not in PDF format is drawn on directly; the result is
    // then whatever draw reports, with no message from here.
    if (printerAvailable() && m_printer.outputFormat() != QPrinter::PdfFormat) {
        m_printer.setDocName(name);
        print::PrinterCanvas canvas(m_printer);
        return draw(canvas);
    }
    // A PDF is laid out as pages first and then written whole, as every PDF is.
    PageCanvas canvas(name);
    // print() repeats the availability test and so either writes the printer's own PDF file or
    // offers one. When draw fails, the user is asked nothing.
    return draw(canvas) && print(canvas.pages());
}

bool ReportOutput::saveSheet(const exporting::Sheet& sheet, exporting::FileFormat format) {
    const bool csv = format == exporting::FileFormat::Csv;
    const QString file =
        askFile(QStringLiteral("Eksport do pliku"), sheet.fileName, exporting::fileSuffix(format),
                csv ? QStringLiteral("CSV (*.csv)") : QStringLiteral("Skoroszyt Excel (*.xlsx)"));
    if (file.isEmpty())
        return false;
    // No progress takes part here, so false can't mean a cancel and the message follows at once.
    if (exporting::writeSheet(sheet, format, file))
        return true;
    cannotWrite(file);
    return false;
}

} // namespace kilostan::report
