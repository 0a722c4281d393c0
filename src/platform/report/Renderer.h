#pragma once

#include "platform/report/Pages.h"
#include "platform/report/Progress.h"

class QPagedPaintDevice;

namespace kilostan::report {

// Sets the device to the pages' paper and orientation, without margins of its own: the pages
// carry theirs. A printer then measures from the paper's corner too.
void preparePaper(QPagedPaintDevice& device, const Pages& pages);

// Paints the pages on the device, one sheet each: the one painting code of the preview, the
// printer and the PDF. Reports each page painted as the progress's stage of that label. False when
// no painter can start on the device, or when the user cancelled: a printer's job is then
// abandoned, so that nothing of it prints.
bool render(const Pages& pages, QPagedPaintDevice& device, Progress& progress = Progress::none(),
            const QString& stage = printingStage());

} // namespace kilostan::report
