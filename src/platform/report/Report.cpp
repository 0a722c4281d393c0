/*
 * Holds a report's design as bands of elements and lays it out as pages. A run places title and
 * column headers, then the detail bands of each record, then the summary; each band is first
 * fitted to its texts, then moved to a new page if it is too tall for the space left, then written
 * as page items. Sums, the running number and the vertical position are shared by all bands of a
 * run, so the order of placing decides what they print.
 */
#include "platform/report/Report.h"

#include "platform/db/Table.h"
#include "platform/report/ReportUnits.h"
#include "platform/report/TextMeasure.h"
#include "platform/text/NumberText.h"

#include <QHash>
#include <algorithm>
#include <list>
#include <numeric>
#include <stdexcept>

namespace kilostan::report {

Band::Band(BandKind kind, double heightInReportPixels)
    : m_kind(kind), m_height(fromReportPixels(heightInReportPixels)) {}

// The design comes in report pixels and is stored in millimetres. The returned reference points
// into the list, which may move when it grows, so a caller must finish setting the element up
// before adding the next one.
Element& Band::add(ElementKind kind, const Place& place, const TextFont& font, Align align) {
    Element element;
    element.kind = kind;
    element.rect = reportRect(place.x, place.y, place.width, place.height);
    element.font = font;
    element.align = align;
    m_elements.append(element);
    return m_elements.last();
}

Element& Band::label(const Place& place, const QString& text, const TextFont& font, Align align) {
    Element& element = add(ElementKind::Label, place, font, align);
    element.text = text;
    return element;
}

Element& Band::data(const Place& place, const QString& field, const TextFont& font, Align align,
                    const QString& mask) {
    Element& element = add(ElementKind::DataText, place, font, align);
    // Only the field's name is kept; the value is read while the band is being placed.
    element.field = field;
    element.mask = mask;
    return element;
}

Element& Band::pageNumber(const Place& place, const QString& prefix, const TextFont& font, Align align) {
    Element& element = add(ElementKind::PageNumber, place, font, align);
    element.text = prefix;
    return element;
}

Element& Band::runningNumber(const Place& place, const TextFont& font, Align align) {
    return add(ElementKind::RunningNumber, place, font, align);
}

Element& Band::sum(const Place& place, const QString& field, const TextFont& font, Align align,
                   const QString& mask, db::Table* source) {
    Element& element = add(ElementKind::Sum, place, font, align);
    element.field = field;
    element.mask = mask;
    // Without a source the sum reads the report's own table.
    element.source = source;
    return element;
}

void Band::horizontalLine(double x, double y, double width) {
    // A line is a box without height, or without width when vertical; the layout tells the
    // directions apart by this.
    add(ElementKind::Line, {x, y, width, 0}, {}, Align::Left);
}

void Band::verticalLine(double x, double y, double height) {
    add(ElementKind::Line, {x, y, 0, height}, {}, Align::Left);
}

void Band::frame(const Place& place) {
    add(ElementKind::Frame, place, {}, Align::Left);
}

Report::Report(QString name, QString caption) : m_name(std::move(name)), m_caption(std::move(caption)) {}

Band& Report::addBand(BandKind kind, double heightInReportPixels) {
    // Bands are held by pointer, so a reference returned here stays good when more bands are
    // added.
    m_bands.append(std::make_shared<Band>(kind, heightInReportPixels));
    return *m_bands.last();
}

Band* Report::band(BandKind kind) {
    // Of several bands of a kind, the one added first is returned.
    for (const auto& band : m_bands)
        if (band->kind() == kind)
            return band.get();
    return nullptr;
}

Element& Report::element(const QString& name) {
    for (const auto& band : m_bands)
        for (Element& element : band->elements())
            if (element.name == name)
                return element;
    // A misspelt name stops the caller here instead of giving it a wrong element to change.
    throw std::out_of_range("report " + m_name.toStdString() + " has no element " + name.toStdString());
}

QString maskedNumber(double value, const QString& mask) {
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    // The mask is used just for its number of decimals: "0.00" has its point at index 1 of 4
    // characters, so 4 - 1 - 1 = 2. A mask without a point rounds to whole numbers.
    return text::roundedText(value, point < 0 ? 0 : int(mask.size() - point - 1));
}

namespace {

constexpr double kTolerance = 1e-6; // millimetres

bool reachesFoot(const QRectF& rect, double bandHeight) {
    // The tolerance absorbs rounding left by the conversion from report pixels.
    return rect.bottom() >= bandHeight - kTolerance;
}

bool sideBySide(const QRectF& a, const QRectF& b) {
    // Boxes that merely touch do not count: 10 to 20 and 20 to 30 share no column.
    return a.left() < b.right() - kTolerance && b.left() < a.right() - kTolerance;
}

// One band as it prints for one record: the lines of each text and how far each element moves
// down, because a wrapped text above it grew. Kept from record to record, so that laying out a
// band allocates little.
struct BandPrint {
    QList<QString> texts;     // per element, before fitting
    QList<QStringList> lines; // per element; empty for lines, frames and empty texts
    QList<double> growth;     // how much taller than its box each text grew
    QList<double> shift;
    QList<bool> cut;  // cut at its box's edge
    double extra = 0; // how much taller than its design the band grew
};

// What the layout keeps of a band: the measures of its elements' fonts and its print.
struct BandState {
    // They point into the layout's list of fonts, and elements with equal fonts share one.
    QList<FontMeasure*> measures; // per element
    BandPrint print;
};

// Places the bands of one run on pages, top to bottom, starting a new page when a band does not
// fit above the page footer.
class Layout {
public:
    Layout(const QList<std::shared_ptr<Band>>& bands, db::Table* table, Progress& progress)
        : m_table(table), m_progress(progress) {
        for (const auto& band : bands) {
            // A disabled band is left out of every later step, including the sums and the room for
            // the footer.
            if (!band->enabled())
                continue;
            m_bands.append(band.get());
            BandState& state = m_states[band.get()];
            for (const Element& element : band->elements()) {
                state.measures.append(&measureFor(element.font));
                // Sums are keyed by the element's address, so the bands must not gain or lose
                // elements during a run.
                if (element.kind == ElementKind::Sum)
                    m_sums.insert(&element, 0.0);
            }
        }
        const Band* footer = first(BandKind::PageFooter);
        // The footer's height is taken off once for all pages, from its design and not from what
        // its texts may grow to.
        m_bottom = kA4Portrait.height() - kPageMargin - (footer ? footer->height() : 0.0);
    }

    Pages run(const QString& name, const QString& caption) {
        m_pages.name = name;
        m_pages.caption = caption;
        m_pages.paperSize = kA4Portrait;
        // The first page opens without the page header, which is placed only after a page break;
        // the title stands there instead.
        startPage();
        if (const Band* title = first(BandKind::Title))
            place(*title, m_table);
        placeAll(BandKind::ColumnHeader, m_table);
        // A cancelled run returns the pages made so far, without summary or last footer. The
        // caller has to ask the progress to tell it from a complete one. An empty or closed table
        // still gives title, column headers and summary.
        if (hasRecords(m_table) && !walkRecords())
            return std::move(m_pages);
        // Placed after the walk, so that its sums cover all records; in the title they would still
        // be zero.
        placeAll(BandKind::Summary, m_table);
        finishPage();
        return std::move(m_pages);
    }

private:
    FontMeasure& measureFor(const TextFont& font) {
        for (FontMeasure& measure : m_fonts)
            if (measure.font() == font)
                return measure;
        return m_fonts.emplace_back(font);
    }

    const Band* first(BandKind kind) const {
        for (const Band* band : m_bands)
            if (band->kind() == kind)
                return band;
        return nullptr;
    }

    static bool hasRecords(const db::Table* table) { return table && table->isOpen() && !table->isEmpty(); }

    // False when the user cancelled.
    bool walkRecords() {
        db::Table::ControlsDisabled quiet(*m_table);
        m_progress.stage(layingOutStage(), m_table->recordCount());
        for (m_table->first(); !m_table->atEnd(); m_table->next()) {
            ++m_running;
            // Added before the detail band is placed, so a sum inside that band is a running total
            // that includes the current record. A sum with its own source takes one value per main
            // record, from the record its source stands on at that moment.
            for (auto sum = m_sums.begin(); sum != m_sums.end(); ++sum) {
                db::Table* source = sum.key()->source ? sum.key()->source : m_table;
                if (hasRecords(source))
                    sum.value() += source->field(sum.key()->field).asFloat();
            }
            placeAll(BandKind::Detail, m_table);
            // These bands repeat for each record of their own table, which is walked from its
            // start again after every main record.
            for (const Band* band : m_bands)
                if (band->kind() == BandKind::SubDetail && hasRecords(band->records()))
                    for (band->records()->first(); !band->records()->atEnd(); band->records()->next())
                        place(*band, band->records());
            // The count of records done is also the running number, so it must rise exactly once
            // per record.
            if (!m_progress.advance(m_running))
                return false;
        }
        return true;
    }

    void placeAll(BandKind kind, db::Table* records) {
        for (const Band* band : m_bands)
            if (band->kind() == kind)
                place(*band, records);
    }

    // A figure too wide for its column with its thousands apart is shown whole without the spaces
    // rather than cut.
    static QString ungrouped(QString figure) { return figure.remove(QChar(0x00A0)); }

    static bool printsText(const Element& element) {
        return element.visible && element.kind != ElementKind::Line && element.kind != ElementKind::Frame;
    }

    // The band's texts for the records, fitted to their boxes: wrapped into lines or cut with "…".
    BandPrint& fit(const Band& band, db::Table* records) {
        const QList<Element>& elements = band.elements();
        // The constructor made a state for every enabled band, so nothing is inserted here. That
        // matters to place, which keeps a reference to one band's print while headers and footer
        // are being fitted.
        BandState& state = m_states[&band];
        BandPrint& print = state.print;
        print.texts.resize(elements.size());
        print.lines.resize(elements.size());
        // The lists are reused, so the values of the record before must be wiped: its growth would
        // otherwise push this record's elements down.
        print.growth.fill(0.0, elements.size());
        print.shift.fill(0.0, elements.size());
        print.cut.fill(false, elements.size());
        print.extra = 0;
        bool grown = false;
        for (int i = 0; i < elements.size(); ++i) {
            const Element& element = elements[i];
            print.texts[i] = textOf(element, records);
            QStringList& lines = print.lines[i];
            lines.clear();
            if (!printsText(element) || print.texts[i].isEmpty())
                continue;
            FontMeasure& measure = *state.measures[i];
            const double width = element.rect.width();
            if (!element.wordWrap) {
                // Only masked figures are tried without their spaces: "1 234,50" may fit as
                // "1234,50". If it is still too wide it goes through fitted like any other text.
                if (!element.mask.isEmpty() && !measure.fits(print.texts[i], width))
                    print.texts[i] = ungrouped(print.texts[i]);
                lines.append(measure.fitted(print.texts[i], width));
                // Fitting returns the text unchanged when there is room, so a difference means it
                // was cut. The page item is then clipped at its box.
                print.cut[i] = lines.first() != print.texts[i];
                continue;
            }
            lines = measure.wrappedLines(print.texts[i], width);
            if (lines.size() > 1) {
                // Three lines of 4 mm in a box of 5 mm grow by 7 mm; two in a box of 10 mm fit and
                // push nothing. A single line is not counted as growth even if it is taller than
                // its box.
                print.growth[i] = std::max(0.0, lines.size() * measure.lineSpacing() - element.rect.height());
                grown = grown || print.growth[i] > 0;
            }
        }
        if (grown)
            pushDown(elements, print);
        return print;
    }

    // Whatever stands below a grown text, in its columns, moves down as far as the text grew (and
    // as far as the text itself was moved); the band grows by the most any element moved or grew.
    static void pushDown(const QList<Element>& elements, BandPrint& print) {
        QList<int> order(elements.size());
        std::iota(order.begin(), order.end(), 0);
        // Going from top to bottom, the shift of everything above an element is final before the
        // element is looked at.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return elements[a].rect.top() < elements[b].rect.top(); });
        for (int j : order) {
            const QRectF& below = elements[j].rect;
            for (int i : order) {
                const QRectF& above = elements[i].rect;
                // The order is by top edge, so nothing further on can stand above this element.
                if (above.top() >= below.top() - kTolerance)
                    break;
                // Shifts add up along a column but do not add up across columns, where the largest
                // counts. If A grows by 4 and B below it by 3, B moves 4 and C below B moves 4 + 3
                // = 7. Only a text that grew pushes others.
                if (print.growth[i] > 0 && above.bottom() <= below.top() + kTolerance &&
                    sideBySide(above, below))
                    print.shift[j] = std::max(print.shift[j], print.shift[i] + print.growth[i]);
            }
            // In that example C alone makes the band 7 mm taller.
            print.extra = std::max(print.extra, print.shift[j] + print.growth[j]);
        }
    }

    void place(const Band& band, db::Table* records) {
        BandPrint& print = fit(band, records);
        const double height = band.height() + print.extra;
        // With the bottom at 280 and the position at 275, a band 6 mm high would reach 281 and
        // goes to a new page. A band already at the top of a page is placed even if it is too
        // tall, since a new page would give it no more room. The tiny margins keep rounding from
        // breaking a page that is exactly full.
        if (m_y + height > m_bottom + 1e-9 && m_y > m_pageTop + 1e-9) {
            finishPage();
            startPage();
            // The headers go through place as well, so they move the position down before the band
            // is put there.
            placeAll(BandKind::PageHeader, m_table);
            placeAll(BandKind::ColumnHeader, m_table);
            for (int i = 0; i < band.elements().size(); ++i) // a page number on the new page
                if (band.elements()[i].kind == ElementKind::PageNumber && band.elements()[i].visible)
                    print.lines[i] = QStringList{textOf(band.elements()[i], records)};
        }
        put(band, print, m_y);
        m_y += height;
    }

    void put(const Band& band, const BandPrint& print, double top) {
        for (int i = 0; i < band.elements().size(); ++i) {
            const Element& element = band.elements()[i];
            if (!element.visible)
                continue;
            PageItem item;
            // Elements count from the band's corner, so the page margin and the band's top are
            // added, plus the shift from texts that grew above.
            item.rect = element.rect.translated(kPageMargin, top + print.shift[i]);
            item.font = element.font;
            item.align = element.align;
            if (element.kind == ElementKind::Line || element.kind == ElementKind::Frame) {
                item.kind = element.kind == ElementKind::Line ? PageItem::Kind::Line : PageItem::Kind::Frame;
                // In a band 10 mm high that grew by 4, a rule at 10 moves to 14, while a separator
                // or frame from 0 to 10 is stretched to 14. Lines that end higher up just keep
                // their shift.
                if (reachesFoot(element.rect, band.height()) && element.rect.height() == 0)
                    item.rect.moveTop(top + element.rect.top() + print.extra);
                else if (reachesFoot(element.rect, band.height()))
                    item.rect.setBottom(top + element.rect.bottom() + print.extra);
                putLine(item);
            } else {
                item.clipped = print.cut[i];
                putLines(item, print.lines[i], m_states[&band].measures[i]->lineSpacing());
            }
        }
    }

    // A column's separator that goes on where the one of the row above ended lengthens that one: a
    // page of rows holds one line per column, not one per row.
    void putLine(const PageItem& item) {
        QList<PageItem>& items = m_pages.pages.last().items;
        const bool vertical = item.kind == PageItem::Kind::Line && item.rect.width() == 0;
        if (!vertical) {
            items.append(item);
            return;
        }
        // Whole micrometres make a dependable key: positions that differ by a rounding error in a
        // double still meet, as 20.5 mm gives 20500.
        const qint64 column = qRound64(item.rect.left() * 1000);
        const auto above = m_columnLines.constFind(column);
        // The stored index stays valid because items are only appended to a page. A gap between
        // the two lines, such as a band without this separator, starts a new item.
        if (above != m_columnLines.constEnd() &&
            std::abs(items[*above].rect.bottom() - item.rect.top()) < kTolerance) {
            items[*above].rect.setBottom(item.rect.bottom());
            return;
        }
        // The newest line takes over the column, so the next row is compared with this one.
        m_columnLines.insert(column, int(items.size()));
        items.append(item);
    }

    // One item per line, each a line's height below the one before.
    void putLines(PageItem item, const QStringList& lines, double lineSpacing) {
        QList<PageItem>& items = m_pages.pages.last().items;
        // A single line keeps the designed box; each of several gets a box one line high, so that
        // the boxes do not overlap. Without lines nothing is added.
        if (lines.size() > 1)
            item.rect.setHeight(lineSpacing);
        for (const QString& line : lines) {
            item.text = line;
            items.append(item);
            item.rect.translate(0, lineSpacing);
        }
    }

    QString textOf(const Element& element, db::Table* records) const {
        switch (element.kind) {
        case ElementKind::Label:
            return element.text;
        case ElementKind::DataText:
            return fieldText(element, records);
        case ElementKind::PageNumber:
            // The pages opened so far give the current page's number, so a band must be fitted
            // while its own page is the last one.
            return element.text + QString::number(m_pages.pages.size());
        case ElementKind::RunningNumber:
            // It counts the main table's records, so all sub-detail rows of a record show the same
            // number, and bands before the first record show 0.
            return QString::number(m_running);
        case ElementKind::Sum: {
            const double total = m_sums.value(&element);
            return element.mask.isEmpty() ? text::floatToText(total) : maskedNumber(total, element.mask);
        }
        case ElementKind::Line:
        case ElementKind::Frame:
            break;
        }
        return {};
    }

    static QString fieldText(const Element& element, db::Table* records) {
        // Without a current record the text is empty, and the element then prints nothing.
        if (!hasRecords(records))
            return {};
        const db::Field field = records->field(element.field);
        if (field.isNull())
            return {};
        return element.mask.isEmpty() ? field.asString() : maskedNumber(field.asFloat(), element.mask);
    }

    void startPage() {
        // A page holds about as many items as the one before.
        const qsizetype previous = m_pages.pages.isEmpty() ? 0 : m_pages.pages.last().items.size();
        m_pages.pages.append(Page{});
        m_pages.pages.last().items.reserve(previous);
        // The indices refer to the items of the page before, so a separator must start afresh on
        // the new one.
        m_columnLines.clear();
        m_y = kPageMargin;
        // Comparing against this tells place whether the page is still empty.
        m_pageTop = m_y;
    }

    void finishPage() {
        // The footer is fitted at this point, before the next page opens, so it shows this page's
        // number and the sums up to here. It is put at its fixed place and does not move the
        // position; of several footers only the first prints.
        if (const Band* footer = first(BandKind::PageFooter))
            put(*footer, fit(*footer, m_table), m_bottom);
    }

    QList<const Band*> m_bands;
    std::list<FontMeasure> m_fonts; // stays where it is as fonts are added
    QHash<const Band*, BandState> m_states;
    QHash<qint64, int> m_columnLines; // the page's last vertical line at each x (in micrometres)
    db::Table* m_table;
    Progress& m_progress;
    QHash<const Element*, double> m_sums;
    Pages m_pages;
    double m_y = 0;
    double m_pageTop = 0;
    double m_bottom = 0;
    int m_running = 0;
};

} // namespace

Pages Report::layOut(Progress& progress) {
    // Each call uses a new Layout, so sums and numbering start from zero. The walk moves the
    // table's current record and does not put it back.
    return Layout(m_bands, m_table, progress).run(m_name, m_caption);
}

} // namespace kilostan::report
