#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace kilostan::exporting {

// A CSV file as read: its heading line and the lines below it, each split into its fields. Line
// numbers count from 1 for the heading, as a spreadsheet or an editor shows them.
struct CsvTable {
    QStringList headings;
    struct Line {
        int number = 0;
        QStringList fields;
    };
    QList<Line> lines;
};

// The text of a file: UTF-8 with or without a byte order mark; a file that is no valid UTF-8 is
// read as Windows-1250, in which older Polish programs write their files.
QString csvText(const QByteArray& bytes);

// The separator of a file's fields, told from its heading line: a semicolon (as a Polish
// spreadsheet writes, and the program's own export) unless the line holds more commas outside
// quotes than semicolons.
QChar csvSeparator(const QString& headingLine);

// The file split into lines and fields: a field in quotes may hold the separator, line breaks and
// doubled quotes ("" for one); lines end with LF or CR LF; empty lines are skipped.
CsvTable csvTable(const QByteArray& bytes);

} // namespace kilostan::exporting
