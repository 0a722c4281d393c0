#pragma once

#include "platform/export/Sheet.h"
#include "platform/report/Pages.h"
#include "platform/report/Progress.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QImage;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace kilostan::ui {
class Prompter;
}
namespace kilostan::print {
class Canvas;
}

namespace kilostan::report {

// The dialogs a printout or an export opens: the file to save into and the preview. Tests script
// them, so that no test waits on a dialog.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The file chosen to save into (a PDF, an exported sheet), starting from the suggested one;
    // filter: the kind of file offered ("PDF (*.pdf)"). Empty when the user cancels.
    virtual QString saveFileName(const QString& caption, const QString& suggested, const QString& filter) = 0;
    // Shows the pages in a preview over the printer; savePdf is its "Zapisz jako PDF".
    virtual void preview(QPrinter& printer, const Pages& pages, const std::function<void()>& savePdf) = 0;
    // The platform's printer set-up dialog; what the user chooses stays with the printer.
    virtual void printerSetup(QPrinter& printer, QWidget* parent) = 0;
    // What shows the progress of a long printout and lets the user cancel it.
    virtual std::unique_ptr<Progress> progress() = 0;
};

// The real dialogs: the file dialog and the print preview, modal over the given window.
class WidgetPrintDialogs : public PrintDialogs {
public:
    explicit WidgetPrintDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    QString saveFileName(const QString& caption, const QString& suggested, const QString& filter) override;
    void preview(QPrinter& printer, const Pages& pages, const std::function<void()>& savePdf) override;
    void printerSetup(QPrinter& printer, QWidget* parent) override;
    // A progress window over the window in front, with a busy cursor.
    std::unique_ptr<Progress> progress() override;

private:
    QWidget* m_parent;
    QString m_lastFolder; // where the user saved the last file
};

// For tests: records every preview, answers the file dialog from a script (cancel when the
// script has run out), can press "Zapisz jako PDF" in the next preview, makes the printer
// set-up's choice and gives every printout the one scripted progress (once cancelled, it stays so).
class ScriptedPrintDialogs : public PrintDialogs {
public:
    QString saveFileName(const QString& caption, const QString& suggested, const QString& filter) override;
    void preview(QPrinter& printer, const Pages& pages, const std::function<void()>& savePdf) override;
    void printerSetup(QPrinter& printer, QWidget* parent) override;
    std::unique_ptr<Progress> progress() override;

    void answerFileName(const QString& file) { m_fileNames.append(file); }
    void chooseInPrinterSetup(std::function<void(QPrinter&)> choice) { m_setupChoice = std::move(choice); }
    int printerSetups() const { return m_printerSetups; }
    void saveFromNextPreview() { m_saveFromPreview = true; }
    const QList<Pages>& previews() const { return m_previews; }
    const QStringList& suggestedFiles() const { return m_suggested; }
    ScriptedProgress& progressScript() { return m_progress; }

private:
    QList<Pages> m_previews;
    QStringList m_fileNames;
    QStringList m_suggested;
    bool m_saveFromPreview = false;
    std::function<void(QPrinter&)> m_setupChoice;
    int m_printerSetups = 0;
    ScriptedProgress m_progress;
};

// The print preview with its added action "Zapisz jako PDF", painting the pages on request.
std::unique_ptr<QPrintPreviewDialog> makePreviewDialog(QPrinter& printer, const Pages& pages,
                                                       const std::function<void()>& savePdf,
                                                       QWidget* parent = nullptr);

// Writes the pages into a PDF file whole or not at all: an existing file is replaced only once the
// new one is complete. False when the file cannot be written (a full disk, a folder closed to
// writing) or the user cancelled; the existing file then stays as it was and no part of the new
// one is left.
bool writePdf(const Pages& pages, const QString& file, Progress& progress = Progress::none());

// Where a laid-out report goes: the preview, the current printer (the one the printer set-up
// chose, shared by every printout) or a PDF file; and where an exported sheet goes: a CSV or
// XLSX file.
class ReportOutput {
public:
    ReportOutput(QPrinter& printer, PrintDialogs& dialogs, ui::Prompter& prompter);

    // The progress of a long printout (see PrintDialogs::progress).
    std::unique_ptr<Progress> progress() { return m_dialogs.progress(); }
    // Straight to the printer when direct, otherwise into the preview.
    void show(const Pages& pages, bool direct);
    void preview(const Pages& pages);
    // Prints on the current printer (into its PDF file, written whole, when it prints to a file); with
    // no printer installed says so and offers the PDF. False when nothing was printed. The work
    // shows on the given progress, or on one of its own; cancelled, it prints nothing.
    bool print(const Pages& pages, Progress* progress = nullptr);
    // Asks for a file ("<report>_<period>.pdf" proposed) and writes the PDF; false when cancelled
    // (in the file dialog or while writing) or the file cannot be written (which is said).
    bool savePdf(const Pages& pages, Progress* progress = nullptr);
    // Asks for a file ("<name>.png" proposed, a PNG picture or a PDF) and writes the picture into a
    // PNG, or the pages that show it into a PDF, whole; false when cancelled or the file cannot be
    // written (which is said).
    bool savePicture(const Pages& pages, const QImage& image);
    // A direct printout drawn on the current printer's canvas; into a PDF file (the printer's own, or
    // with no printer installed, one offered with "<name>.pdf" proposed) it is laid out as pages and
    // written as print() writes them. False when nothing was printed.
    bool printCanvas(const QString& name, const std::function<bool(print::Canvas&)>& draw);
    // Asks for a file (the sheet's file name with the format's suffix proposed) and writes the
    // sheet into it whole; false when cancelled or the file cannot be written (which is said).
    bool saveSheet(const exporting::Sheet& sheet, exporting::FileFormat format);

    QPrinter& printer() { return m_printer; }
    // Whether the current printer can print: a real printer is installed, or it writes a file.
    bool printerAvailable() const;

private:
    // Whether to make a PDF instead when no printer is installed: the user is asked.
    bool offerPdfInstead();
    QString askPdfFile(const QString& name);
    // Asks for a file, name and suffix proposed; the suffix is added when the user leaves it out.
    QString askFile(const QString& caption, const QString& name, const QString& suffix,
                    const QString& filter);
    void cannotWrite(const QString& file);
    // The given progress, or a new one kept in own.
    Progress& progressFor(Progress* given, std::unique_ptr<Progress>& own);
    // Writes the PDF; says so when the file cannot be written.
    bool writePdfOrSay(const Pages& pages, const QString& file, Progress* progress);

    QPrinter& m_printer;
    PrintDialogs& m_dialogs;
    ui::Prompter& m_prompter;
};

} // namespace kilostan::report
