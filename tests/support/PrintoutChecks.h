#pragma once

#include "platform/report/Pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <gtest/gtest.h>

namespace kilostan::test {

// Compares laid-out pages with the expected ones of tests/fixtures/<name>/pages.txt, item by item.
// With KILOSTAN_UPDATE_GOLDEN set the file is written from the pages instead, to be reviewed.
inline void expectPages(const report::Pages& pages, const QString& name) {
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
