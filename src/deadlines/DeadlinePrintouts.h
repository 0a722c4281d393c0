#pragma once

namespace kilostan::report {
class ReportOutput;
}
namespace kilostan::ui {
class Prompter;
}

namespace kilostan::deadlines {

class TOpcjeDlaTerminow;
class TInformacjeNotatki;

// "&Drukuj" of the deadlines window previews the list of the current vehicle or of all vehicles;
// "&Drukuj" of the notes window previews the note as typed. From the preview they are printed or
// saved as PDF. With nothing to list the user is told so.
void connectDeadlinePrintouts(TOpcjeDlaTerminow& terminy, TInformacjeNotatki& notatki,
                              report::ReportOutput& output, ui::Prompter& prompter);

} // namespace kilostan::deadlines
