#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace kilostan::db {

struct AliasEntry {
    QString name;
    QString value;

    bool operator==(const AliasEntry&) const = default;
};

struct Alias {
    QString name;
    QString type;
    QList<AliasEntry> entries;

    // Entry names, like alias names, ignore letter case; empty when the alias has no such entry.
    QString value(const QString& entryName) const;

    bool operator==(const Alias&) const = default;
};

// The engine's alias file: UTF-8 text with one section per alias, "[name]", then "TYPE=<type>"
// and one "NAME=VALUE" line per entry. Changes stay in memory until save(), which rewrites the
// whole file in one step and keeps the other aliases and their order.
class AliasConfig {
public:
    // Holds no aliases until load().
    explicit AliasConfig(QString file) : m_file(std::move(file)) {}

    // Replaces the aliases held by those of the file; a missing file holds none. An unreadable
    // or malformed file raises DbError, so that no later save can overwrite aliases that were
    // not understood.
    void load();

    // In the order of the file.
    const QList<Alias>& aliases() const { return m_aliases; }
    bool contains(const QString& name) const;
    std::optional<Alias> find(const QString& name) const;

    // paramText is the engine's parameter text: NAME:"VALUE" entries joined by ";" with no blanks.
    // DbError when the alias exists, the text does not parse, or a name, the type or an entry
    // holds a character that would break the file's lines (" ; = [ ] CR LF).
    void add(const QString& name, const QString& type, const QString& paramText);
    // DbError when no alias of that name exists.
    void remove(const QString& name);
    // Creates the file's folder when needed; DbError when the file cannot be written.
    void save() const;

private:
    qsizetype indexOf(const QString& name) const;

    QString m_file;
    QList<Alias> m_aliases;
};

// Whether a name, type or value can be written into the alias file or a parameter text as it is:
// it holds none of " ; = [ ] CR LF, each of which could end it early and so make another entry.
bool fitsAliasFile(const QString& text);

// The real folder of an alias PATH. A path starting with a single backslash is relative to the
// root of the drive and resolves against drivePrefix ("\kilostan\dane_kilostan" with "/home/u/"
// gives "/home/u/kilostan/dane_kilostan"); any other relative path resolves against the current
// directory. Backslashes count as separators on every system; the result is clean and uses "/".
QString resolveAliasFolder(const QString& path, const QString& drivePrefix);

// kilostan.ini beside the alias file: the user's choices that belong to this computer rather than to
// the data folder.
QString programSettingsFile(const QString& aliasFile);

} // namespace kilostan::db
