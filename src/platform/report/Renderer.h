#pragma once

#include "platform/report/Pages.h"

class QPagedPaintDevice;

namespace kilostan::report {

// Sets the device to the pages' paper and orientation, without margins of its own: the pages
// carry theirs. A printer then measures from the paper's corner too.
void preparePaper(QPagedPaintDevice& device, const Pages& pages);

// Paints the pages on the device, one sheet each: the one painting code of the preview, the
// printer and the PDF. False when no painter can start on the device.
bool render(const Pages& pages, QPagedPaintDevice& device);

} // namespace kilostan::report
