/*
 * Lays out the printed note: a title with the vehicle's description, then the text in framed areas
 * of fixed size. The note is first wrapped to the width of an area and cut into groups of lines
 * that fit its height, and each group then becomes a band of its own. Wrapping, counting and
 * drawing have to use the same font, or lines would overrun the frame.
 */
#include "deadlines/TInformacjeNotatkiDruk.h"

#include "data/Fields.h"
#include "deadlines/DeadlineReportParts.h"
#include "platform/db/Table.h"
#include "platform/report/Report.h"
#include "platform/report/ReportUnits.h"
#include "platform/report/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

using report::Align;
using report::BandKind;

namespace {

// The framed area of the note, about 142 × 95 mm, centred on the page; in report pixels.
constexpr double kAreaLeft = 90;
// With the left edge at 90 the area ends at 627, which leaves 91 of the 718 pixel width on the
// right.
constexpr double kAreaWidth = 537;
constexpr double kAreaHeight = 359;
// Kept free inside the frame on each side, so text has 529 by 351 pixels.
constexpr double kInset = 4;
constexpr double kGapBelow = 8;

double toReportPixels(double millimetres) {
    return millimetres / report::kMillimetresPerReportPixel;
}

// The note's lines, as many areas of them as it takes; one empty area for an empty note.
QList<QStringList> areasOfLines(const QString& notes, const report::TextFont& font) {
    // TextMeasure works in millimetres and the bands in report pixels, so the spacing is converted
    // before it is compared with the area's height.
    const double lineHeight = toReportPixels(report::TextMeasure::lineSpacing(font));
    // A line height of 18 would give 351 / 18 = 19.5, so 19 whole lines. The lower bound of 1
    // keeps the loop below moving even if a font were taller than the area.
    const int perArea = std::max(1, int(std::floor((kAreaHeight - 2 * kInset) / lineHeight)));
    const QStringList lines =
        report::TextMeasure::wrappedLines(notes, font, report::fromReportPixels(kAreaWidth - 2 * kInset));
    QList<QStringList> areas;
    // mid cuts the last group short by itself: 45 lines at 19 an area give 19, 19 and 7.
    for (qsizetype first = 0; first < lines.size(); first += perArea)
        areas.append(lines.mid(first, perArea));
    return areas;
}

// The band is higher than the frame by kGapBelow, which keeps two areas on one page apart.
void noteArea(report::Report& report, const QStringList& lines, const report::TextFont& font) {
    report::Band& band = report.addBand(BandKind::Summary, kAreaHeight + kGapBelow);
    band.frame({kAreaLeft, 0, kAreaWidth, kAreaHeight});
    const double lineHeight = toReportPixels(report::TextMeasure::lineSpacing(font));
    for (int line = 0; line < lines.size(); ++line)
        band.label({kAreaLeft + kInset, kInset + line * lineHeight, kAreaWidth - 2 * kInset, lineHeight},
                   lines[line], font);
}

} // namespace

TInformacjeNotatkiDruk::TInformacjeNotatkiDruk(db::Table& vehicles) : m_vehicles(vehicles) {}

report::Pages TInformacjeNotatkiDruk::layOut(const QString& notes) {
    report::Report report(QStringLiteral("Informacje_Notatki"), QStringLiteral("INFORMACJE I NOTATKI"));
    report::Band& title = report.addBand(BandKind::Title, 52);
    title.label({0, 3, 718, 20}, QStringLiteral("Informacje i Notatki"), serif(12, true), Align::Center);
    // The field is read only when there is a current vehicle; with a closed or empty register the
    // line stays blank and the note is printed all the same.
    const QString vehicle = m_vehicles.isOpen() && !m_vehicles.isEmpty()
                                ? m_vehicles.field(field::Dane_Poj_Wszystko).asString()
                                : QString();
    title.label({0, 25, 718, 16}, vehicle, serif(10), Align::Center);
    const report::TextFont font = serif(10);
    for (const QStringList& lines : areasOfLines(notes, font))
        noteArea(report, lines, font);
    report.addBand(BandKind::PageFooter, 20);
    return report.layOut();
}

} // namespace kilostan::deadlines
