#include "platform/report/Report.h"

#include "platform/db/Table.h"
#include "platform/report/ReportUnits.h"
#include "platform/report/TextMeasure.h"
#include "platform/text/NumberText.h"

#include <QHash>
#include <stdexcept>

namespace kilostan::report {

Band::Band(BandKind kind, double heightInReportPixels)
    : m_kind(kind), m_height(fromReportPixels(heightInReportPixels)) {}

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
    element.source = source;
    return element;
}

void Band::horizontalLine(double x, double y, double width) {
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
    m_bands.append(std::make_shared<Band>(kind, heightInReportPixels));
    return *m_bands.last();
}

Band* Report::band(BandKind kind) {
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
    throw std::out_of_range("report " + m_name.toStdString() + " has no element " + name.toStdString());
}

QString maskedNumber(double value, const QString& mask) {
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    return text::roundedText(value, point < 0 ? 0 : int(mask.size() - point - 1));
}

namespace {

// Places the bands of one run on pages, top to bottom, starting a new page when a band does not
// fit above the page footer.
class Layout {
public:
    Layout(const QList<std::shared_ptr<Band>>& bands, db::Table* table) : m_table(table) {
        for (const auto& band : bands) {
            if (!band->enabled())
                continue;
            m_bands.append(band.get());
            for (const Element& element : band->elements())
                if (element.kind == ElementKind::Sum)
                    m_sums.insert(&element, 0.0);
        }
        const Band* footer = first(BandKind::PageFooter);
        m_bottom = kA4Portrait.height() - kPageMargin - (footer ? footer->height() : 0.0);
    }

    Pages run(const QString& name, const QString& caption) {
        m_pages.name = name;
        m_pages.caption = caption;
        m_pages.paperSize = kA4Portrait;
        startPage();
        if (const Band* title = first(BandKind::Title))
            place(*title, m_table);
        placeAll(BandKind::ColumnHeader, m_table);
        if (hasRecords(m_table))
            walkRecords();
        placeAll(BandKind::Summary, m_table);
        finishPage();
        return std::move(m_pages);
    }

private:
    const Band* first(BandKind kind) const {
        for (const Band* band : m_bands)
            if (band->kind() == kind)
                return band;
        return nullptr;
    }

    static bool hasRecords(const db::Table* table) { return table && table->isOpen() && !table->isEmpty(); }

    void walkRecords() {
        db::Table::ControlsDisabled quiet(*m_table);
        for (m_table->first(); !m_table->atEnd(); m_table->next()) {
            ++m_running;
            for (auto sum = m_sums.begin(); sum != m_sums.end(); ++sum) {
                db::Table* source = sum.key()->source ? sum.key()->source : m_table;
                if (hasRecords(source))
                    sum.value() += source->field(sum.key()->field).asFloat();
            }
            placeAll(BandKind::Detail, m_table);
            for (const Band* band : m_bands)
                if (band->kind() == BandKind::SubDetail && hasRecords(band->records()))
                    for (band->records()->first(); !band->records()->atEnd(); band->records()->next())
                        place(*band, band->records());
        }
    }

    void placeAll(BandKind kind, db::Table* records) {
        for (const Band* band : m_bands)
            if (band->kind() == kind)
                place(*band, records);
    }

    // The band's height once its word-wrapped texts have grown to hold their lines.
    double stretchedHeight(const Band& band, const QList<QString>& texts) const {
        double height = band.height();
        for (int i = 0; i < band.elements().size(); ++i) {
            const Element& element = band.elements()[i];
            if (element.wordWrap && element.visible)
                height = std::max(height, element.rect.y() + wrappedHeight(texts[i], element));
        }
        return height;
    }

    static double wrappedHeight(const QString& text, const Element& element) {
        return std::max(element.rect.height(),
                        TextMeasure::wrappedHeight(text, element.font, element.rect.width()));
    }

    void place(const Band& band, db::Table* records) {
        QList<QString> texts;
        texts.reserve(band.elements().size());
        for (const Element& element : band.elements())
            texts.append(textOf(element, records));
        const double height = stretchedHeight(band, texts);
        if (m_y + height > m_bottom + 1e-9 && m_y > m_pageTop + 1e-9) {
            finishPage();
            startPage();
            placeAll(BandKind::ColumnHeader, m_table);
            for (int i = 0; i < texts.size(); ++i) // a page number on the new page
                texts[i] = textOf(band.elements()[i], records);
        }
        put(band, texts, m_y);
        m_y += height;
    }

    void put(const Band& band, const QList<QString>& texts, double top) {
        QList<PageItem>& items = m_pages.pages.last().items;
        for (int i = 0; i < band.elements().size(); ++i) {
            const Element& element = band.elements()[i];
            if (!element.visible)
                continue;
            PageItem item;
            item.rect = element.rect.translated(kPageMargin, top);
            item.font = element.font;
            item.align = element.align;
            item.wordWrap = element.wordWrap;
            if (element.kind == ElementKind::Line) {
                item.kind = PageItem::Kind::Line;
            } else if (element.kind == ElementKind::Frame) {
                item.kind = PageItem::Kind::Frame;
            } else {
                if (texts[i].isEmpty())
                    continue;
                item.text = texts[i];
                if (element.wordWrap)
                    item.rect.setHeight(wrappedHeight(texts[i], element));
            }
            items.append(item);
        }
    }

    QString textOf(const Element& element, db::Table* records) const {
        switch (element.kind) {
        case ElementKind::Label:
            return element.text;
        case ElementKind::DataText:
            return fieldText(element, records);
        case ElementKind::PageNumber:
            return element.text + QString::number(m_pages.pages.size());
        case ElementKind::RunningNumber:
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
        if (!hasRecords(records))
            return {};
        const db::Field field = records->field(element.field);
        if (field.isNull())
            return {};
        return element.mask.isEmpty() ? field.asString() : maskedNumber(field.asFloat(), element.mask);
    }

    void startPage() {
        m_pages.pages.append(Page{});
        m_y = kPageMargin;
        m_pageTop = m_y;
    }

    void finishPage() {
        const Band* footer = first(BandKind::PageFooter);
        if (!footer)
            return;
        QList<QString> texts;
        for (const Element& element : footer->elements())
            texts.append(textOf(element, m_table));
        put(*footer, texts, m_bottom);
    }

    QList<const Band*> m_bands;
    db::Table* m_table;
    QHash<const Element*, double> m_sums;
    Pages m_pages;
    double m_y = 0;
    double m_pageTop = 0;
    double m_bottom = 0;
    int m_running = 0;
};

} // namespace

Pages Report::layOut() {
    return Layout(m_bands, m_table).run(m_name, m_caption);
}

} // namespace kilostan::report
