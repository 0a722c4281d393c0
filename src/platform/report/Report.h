#pragma once

#include "platform/report/Pages.h"
#include "platform/report/Progress.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <memory>

namespace kilostan::db {
class Table;
}

namespace kilostan::report {

enum class ElementKind { Label, DataText, PageNumber, RunningNumber, Sum, Line, Frame };

// One thing printed in a band. Rectangles are in millimetres from the band's top-left corner.
struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;  // how the program finds a label it changes before a run
    QRectF rect;   // a line runs from the top-left to the bottom-right corner
    QString text;  // a label's text; the prefix of a page number
    QString field; // the field a data text shows or a sum adds up
    QString mask;  // "0.00", "0.0000": a number with that many decimals; empty: the field's text
    TextFont font;
    Align align = Align::Left;
    // A text wider than its box: broken into lines that the band grows to hold, pushing down what
    // stands below it; otherwise cut at the box's edge with "…". Never printed across a neighbour.
    bool wordWrap = false;
    bool visible = true;
    db::Table* source = nullptr; // the view a sum adds from, when not the report's own
};

enum class BandKind { Title, PageHeader, ColumnHeader, Detail, SubDetail, Summary, PageFooter };

// Where an element sits in its band, in report pixels (see ReportUnits.h).
struct Place {
    double x = 0, y = 0, width = 0, height = 0;
};

// A horizontal strip of the report. The title prints once at the top of the first page, the page
// header at the top of every further page (the title stands in its place on the first), the
// column header at the top of every page below them, the detail once per record of the report's
// view, a sub-detail once per record of its own view after each detail, the summary once after the
// last record and the page footer at the bottom of every page. A band grows with its wrapped
// texts; its lines and frames that reach its foot grow with it.
class Band {
public:
    Band(BandKind kind, double heightInReportPixels);

    BandKind kind() const { return m_kind; }
    // A disabled band is left out of the printout altogether.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool enabled() const { return m_enabled; }
    double height() const { return m_height; } // millimetres
    QList<Element>& elements() { return m_elements; }
    const QList<Element>& elements() const { return m_elements; }

    // A sub-detail band walks this view (a detail view of the report's view) for every record.
    void setRecords(db::Table* records) { m_records = records; }
    db::Table* records() const { return m_records; }

    Element& label(const Place& place, const QString& text, const TextFont& font, Align align = Align::Left);
    Element& data(const Place& place, const QString& field, const TextFont& font, Align align = Align::Left,
                  const QString& mask = {});
    Element& pageNumber(const Place& place, const QString& prefix, const TextFont& font,
                        Align align = Align::Left);
    Element& runningNumber(const Place& place, const TextFont& font, Align align = Align::Left);
    // A total that adds the field once each time the report moves on to its next record: from the
    // report's own view, or from the current record of another view (a detail view) when given.
    Element& sum(const Place& place, const QString& field, const TextFont& font, Align align,
                 const QString& mask, db::Table* source = nullptr);
    void horizontalLine(double x, double y, double width);
    void verticalLine(double x, double y, double height);
    void frame(const Place& place);

private:
    Element& add(ElementKind kind, const Place& place, const TextFont& font, Align align);

    BandKind m_kind;
    double m_height;
    QList<Element> m_elements;
    db::Table* m_records = nullptr;
    bool m_enabled = true;
};

// A banded report over one table view, whose filter and master link decide the records printed.
// Laying it out walks the view once and gives pages of positioned items; nothing is drawn.
class Report {
public:
    Report(QString name, QString caption);
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& name() const { return m_name; }
    const QString& caption() const { return m_caption; }
    void setTable(db::Table* table) { m_table = table; }
    db::Table* table() const { return m_table; }

    Band& addBand(BandKind kind, double heightInReportPixels);
    // The first band of a kind; nullptr when the report has none.
    Band* band(BandKind kind);
    // A named element, to change its text, visibility or font before a run; std::out_of_range
    // for a name the report does not hold.
    Element& element(const QString& name);

    // A4 portrait, 10 mm margins. An empty view still gives one page of headings and sums. Reports
    // each record laid out; once the user cancels, stops and gives what was laid out so far.
    Pages layOut(Progress& progress = Progress::none());

private:
    QString m_name;
    QString m_caption;
    db::Table* m_table = nullptr;
    QList<std::shared_ptr<Band>> m_bands;
};

// A number as a mask shows it: as many decimals as the mask has after its point, in the program's
// one number format (decimal comma, digits grouped).
QString maskedNumber(double value, const QString& mask);

} // namespace kilostan::report
