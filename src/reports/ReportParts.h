#pragma once

#include "platform/report/Report.h"

#include <QList>
#include <QString>

namespace kilostan::db {
class Table;
}

namespace kilostan::reports {

struct PrintRequest;

// The pieces the register's printouts share, in report pixels.

using report::sans;
using report::serif;

// The owner's name and address, each over a dashed line and its caption, at the top left.
void ownerBlock(report::Band& band, double fontSize);
// "Strona :" with the page number at the top right.
void pageNumberTopRight(report::Band& band, double fontSize);
// The page number at the top right of every page after the first, where the title shows it on the
// first.
void pageHeaderWithNumber(report::Report& report, double fontSize);
// Where the vehicle's captions and values start, right of the owner's block: a make or a
// registration as long as its field takes has room beside its caption.
inline constexpr double kVehicleBlock = 340;
// A caption and its value on one line, a long value going on over further lines; both named when
// the program hides or fills them.
void captionWithValue(report::Band& band, double x, double y, const QString& caption,
                      const QString& captionName, const QString& valueName, const report::TextFont& font);
// Texts centred in the column between two separators, one below another from y on.
void columnHeading(report::Band& band, double left, double right, double y, const QList<QString>& lines,
                   const report::TextFont& font, double lineHeight = 15);
// Vertical separators from y down through the height.
void separators(report::Band& band, const QList<double>& xs, double y, double height);
// The 6 pt line at the foot of every page.
void footerLine(report::Report& report);

// Sets a named label's text.
void setText(report::Report& report, const QString& name, const QString& text);
// Shows or hides named elements.
void setVisible(report::Report& report, const QList<QString>& names, bool visible);
// The owner, address and period lines of the headings, from the vehicle view's current record.
void fillOwnerAndPeriod(report::Report& report, db::Table& vehicles, const PrintRequest& request);
// Lays the report out under the request's printout name ("<report>_<year>_<month>").
report::Pages namedPages(report::Report& report, const PrintRequest& request,
                         report::Progress& progress = report::Progress::none());

} // namespace kilostan::reports
