#pragma once

#include "platform/report/Pages.h"
#include "platform/report/TextMeasure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <gtest/gtest.h>

namespace kilostan::test {

// Where a laid-out text's glyphs fall on its page, as the renderer places them: from the top of
// its box, moved by its alignment, cut at its box when it is clipped.
inline QRectF inkOf(const report::PageItem& item) {
    using report::TextMeasure;
    const double advance = TextMeasure::width(item.text, item.font);
    double x = item.rect.left();
    if (item.align == report::Align::Right)
        x = item.rect.right() - advance;
    else if (item.align == report::Align::Center)
        x = item.rect.center().x() - advance / 2;
    const QRectF ink = TextMeasure::ink(item.text, item.font)
                           .translated(x, item.rect.top() + TextMeasure::ascent(item.font));
    return item.clipped ? ink.intersected(item.rect) : ink;
}

// Every text stays within its box sideways and no two texts of a page are drawn over each other:
// what an inspector reads is never a muddle of two cells.
inline void expectTextsApart(const report::Pages& pages, const QString& name) {
    constexpr double kBearing = 0.3; // a glyph may reach a little past its advance
    constexpr double kTouch = 0.05;
    int faults = 0;
    for (int page = 0; page < pages.pages.size() && faults < 5; ++page) {
        QList<std::pair<QRectF, const report::PageItem*>> inks;
        for (const report::PageItem& item : pages.pages[page].items) {
            if (item.kind != report::PageItem::Kind::Text)
                continue;
            const QRectF ink = inkOf(item);
            if (ink.isEmpty())
                continue;
            if (ink.left() < item.rect.left() - kBearing || ink.right() > item.rect.right() + kBearing) {
                ++faults;
                ADD_FAILURE() << name.toStdString() << " page " << page + 1 << ": \""
                              << item.text.toStdString() << "\" leaves its box";
            }
            for (const auto& [other, otherItem] : inks)
                if (ink.adjusted(kTouch, kTouch, -kTouch, -kTouch).intersects(other)) {
                    ++faults;
                    ADD_FAILURE() << name.toStdString() << " page " << page + 1 << ": \""
                                  << item.text.toStdString() << "\" is drawn over \""
                                  << otherItem->text.toStdString() << "\"";
                }
            inks.append({ink, &item});
        }
    }
}

// Compares laid-out pages with the expected ones of tests/fixtures/<name>/pages.txt, item by item,
// and checks that their texts stay apart. With KILOSTAN_UPDATE_GOLDEN set the file is written from
// the pages instead, to be reviewed.
inline void expectPages(const report::Pages& pages, const QString& name) {
    expectTextsApart(pages, name);
    const QStringList actual = report::describe(pages);
    const QString path = QStringLiteral(KILOSTAN_SOURCE_DIR "/tests/fixtures/%1/pages.txt").arg(name);
    if (qEnvironmentVariableIsSet("KILOSTAN_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream(&file) << actual.join(QLatin1Char('\n')) << '\n';
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList expected =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int mismatches = 0;
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()) && mismatches < 5; ++i) {
        const QString want = i < expected.size() ? expected[i] : QStringLiteral("(none)");
        const QString got = i < actual.size() ? actual[i] : QStringLiteral("(none)");
        if (want != got)
            ++mismatches;
        EXPECT_EQ(want.toStdString(), got.toStdString()) << name.toStdString() << " item " << i + 1;
    }
}

// The texts of the pages, in order, for checks that do not depend on positions.
inline QStringList textsOf(const report::Pages& pages) {
    QStringList texts;
    for (const report::Page& page : pages.pages)
        for (const report::PageItem& item : page.items)
            if (item.kind == report::PageItem::Kind::Text)
                texts << item.text;
    return texts;
}

// The text of a PDF as a reader of it gets it; empty where pdftotext is not installed.
inline QString pdfText(const QString& file) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        return {};
    QProcess process;
    process.start("pdftotext", {"-layout", file, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace kilostan::test
