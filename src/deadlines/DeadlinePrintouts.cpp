/*
 * Fills the print callbacks of the deadlines window and of the notes window, so that neither
 * window needs to know the report classes. Each callback lays out its pages from the deadlines
 * window's tables at the moment of the click and hands them to the preview.
 */
#include "deadlines/DeadlinePrintouts.h"

#include "deadlines/TInformacjeNotatki.h"
#include "deadlines/TInformacjeNotatkiDruk.h"
#include "deadlines/TOpcjeDlaTerminow.h"
#include "deadlines/TTerminyDruk.h"
#include "deadlines/TTerminyDruk1.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/Prompter.h"

namespace kilostan::deadlines {

void connectDeadlinePrintouts(TOpcjeDlaTerminow& terminy, TInformacjeNotatki& notatki,
                              report::ReportOutput& output, ui::Prompter& prompter) {
    // The lambda holds references, so the window, the output and the prompter must outlive the
    // callback.
    terminy.links.drukuj = [&terminy, &output, &prompter](bool wszystkiePojazdy, bool wszystkieLata) {
        // The second flag counts only for the list of all vehicles, which takes it negated, as
        // "this year only".
        const std::optional<report::Pages> pages =
            wszystkiePojazdy
                ? TTerminyDruk1(terminy.TablePojazdy(), terminy.TableTerminy()).layOut(!wszystkieLata)
                : TTerminyDruk(terminy.TableTerminy(), terminy.TablePojazdy()).layOut();
        if (pages)
            output.preview(*pages);
        else
            prompter.information(QStringLiteral("Brak terminów i kosztów do wydrukowania."));
    };
    notatki.drukuj = [&terminy, &output](const QString& notes) {
        output.preview(TInformacjeNotatkiDruk(terminy.TablePojazdy()).layOut(notes));
    };
}

} // namespace kilostan::deadlines
