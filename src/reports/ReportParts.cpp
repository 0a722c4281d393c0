/*
 * Places the headings, column titles, separators and footer that printed reports have in common,
 * and fills in their changing texts. The placing functions leave values as empty labels with a
 * name; setText, setVisible and fillOwnerAndPeriod later find elements by such names. A report
 * therefore has to be built first, then filled, then laid out through namedPages, and a name
 * changed on one side must be changed on the other.
 */
#include "reports/ReportParts.h"

#include "data/Fields.h"
#include "platform/db/Table.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/ReportViews.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {

using report::Align;
using report::Band;
using report::TextFont;

namespace {

const QString kDashes = QStringLiteral("---------------------------------------------------------");
// The right edge of the shared parts: the page number starts at 598, is 120 wide and so ends at
// 718.
constexpr double kBandWidth = 718;

} // namespace

void ownerBlock(Band& band, double fontSize) {
    const struct {
        const char* name;
        const char* caption;
        double y;
    } blocks[] = {{"QRLabelWlasciciel", "Nazwisko i imię właściciela", 2},
                  {"QRLabelAdresWlasciciela", "Adres zamieszkania właściciela", 52}};
    for (const auto& block : blocks) {
        // The text stays empty until fillOwnerAndPeriod finds the label by this name. For the
        // second block the value, dashes and caption lie at 52, 64 and 80; the first block ends at
        // 2 + 28 + 14 = 44, clear of it.
        band.label({0, block.y, 330, 17}, QString(), serif(fontSize)).name = QString::fromLatin1(block.name);
        band.label({0, block.y + 12, 330, 14}, kDashes, serif(fontSize));
        band.label({0, block.y + 28, 330, 14}, QString::fromUtf8(block.caption), serif(8));
    }
}

void pageNumberTopRight(Band& band, double fontSize) {
    band.pageNumber({598, 2, 120, 17}, QStringLiteral("Strona :"), serif(fontSize), Align::Right);
}

void pageHeaderWithNumber(report::Report& report, double fontSize) {
    pageNumberTopRight(report.addBand(report::BandKind::PageHeader, 22), fontSize);
}

void captionWithValue(Band& band, double x, double y, const QString& caption, const QString& captionName,
                      const QString& valueName, const TextFont& font) {
    band.label({x, y, 175, 17}, caption, font).name = captionName;
    // A copy, so the caption keeps the plain font while the value is bold.
    TextFont bold = font;
    bold.bold = true;
    // The value begins 3 past the 175 wide caption and takes the rest of the band: with x = 340 it
    // starts at 518 and is 718 - 340 - 178 = 200 wide. A larger x narrows it.
    report::Element& value = band.label({x + 178, y, kBandWidth - x - 178, 17}, QString(), bold);
    value.name = valueName;
    value.wordWrap = true;
}

void columnHeading(Band& band, double left, double right, double y, const QList<QString>& lines,
                   const TextFont& font, double lineHeight) {
    // y is the function's own copy and moves down by one line height per text: from 10 with the
    // default 15 the lines lie at 10, 25 and 40. An empty list places nothing.
    for (const QString& line : lines) {
        band.label({left, y, right - left, lineHeight}, line, font, Align::Center);
        y += lineHeight;
    }
}

void separators(Band& band, const QList<double>& xs, double y, double height) {
    for (double x : xs)
        band.verticalLine(x, y, height);
}

void footerLine(report::Report& report) {
    Band& footer = report.addBand(report::BandKind::PageFooter, 40);
    footer.label({0, 22, 400, 10}, QStringLiteral("Wydruk programu KILOSTAN"), serif(6));
}

void setText(report::Report& report, const QString& name, const QString& text) {
    report.element(name).text = text;
}

void setVisible(report::Report& report, const QList<QString>& names, bool visible) {
    for (const QString& name : names)
        report.element(name).visible = visible;
}

// ownerBlock creates the first two labels; the period and registration labels must come from the
// report itself, under exactly the names used here.
void fillOwnerAndPeriod(report::Report& report, db::Table& vehicles, const PrintRequest& request) {
    setText(report, QStringLiteral("QRLabelWlasciciel"), vehicleText(vehicles, field::Wlasciciel));
    setText(report, QStringLiteral("QRLabelAdresWlasciciela"), vehicleText(vehicles, field::Adr_Wlasciciela));
    setText(report, QStringLiteral("QRLabelZaMiesiac"), periodLine(request));
    setText(report, QStringLiteral("QRlabelNumerRejestracyjny"), vehicleText(vehicles, field::Nr_rej));
}

report::Pages namedPages(report::Report& report, const PrintRequest& request, report::Progress& progress) {
    report::Pages pages = report.layOut(progress);
    // The name is set even on pages of a cancelled layout; whether it was cancelled has to be
    // asked of the progress.
    pages.name = printoutName(report.name(), request);
    return pages;
}

} // namespace kilostan::reports
