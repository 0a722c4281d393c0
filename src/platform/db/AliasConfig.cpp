/*
 * Reads, changes and writes a text file of named sections, and resolves the folder paths kept in
 * such sections. AliasConfig works on a list in memory: load() replaces it from the file, add()
 * and remove() change it, and save() writes it back. A new alias passes through parseParamText and
 * checkWritable before it joins the list, so that the lines serialize makes of it are read back by
 * parseFile as the same alias. Names are compared without regard to letter case, and a DbError is
 * raised before the list is touched.
 */
#include "platform/db/AliasConfig.h"

#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace kilostan::db {

namespace {

const QString typeKey = QStringLiteral("TYPE");

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

DbError badParamText(const QString& text) {
    return DbError(QStringLiteral("Parametry aliasu %1 nie mają postaci NAZWA:\"WARTOŚĆ\";...").arg(text));
}

// Each round takes one NAME:"VALUE" and the ";" after it. In A:"x";B:"y" the first colon is at 1
// and the closing quote at 4, so pos becomes 5, where the ";" stands, and the next round starts at
// 6.
QList<AliasEntry> parseParamText(const QString& text) {
    QList<AliasEntry> entries;
    if (text.isEmpty()) {
        return entries;
    }
    qsizetype pos = 0;
    for (;;) {
        const qsizetype colon = text.indexOf(u':', pos);
        // The first test catches both a missing colon (-1) and an empty name (colon equal to pos).
        // A trailing ";" ends here as well, since no colon follows it. The size test must precede
        // at(), which needs a valid position.
        if (colon <= pos || colon + 1 >= text.size() || text.at(colon + 1) != u'"') {
            throw badParamText(text);
        }
        // There is no escape for a quote: the first one after the opening quote ends the value,
        // which may be empty.
        const qsizetype closingQuote = text.indexOf(u'"', colon + 2);
        if (closingQuote < 0) {
            throw badParamText(text);
        }
        entries.append({text.mid(pos, colon - pos), text.mid(colon + 2, closingQuote - colon - 2)});
        pos = closingQuote + 1;
        if (pos == text.size()) {
            return entries;
        }
        if (text.at(pos) != u';') {
            throw badParamText(text);
        }
        ++pos;
    }
}

void checkWritable(const Alias& alias) {
    const auto refuse = [&alias](const QString& what) {
        return DbError(QStringLiteral("Alias %1 nie może zostać zapisany: %2").arg(alias.name, what));
    };
    // An empty name is refused, but an empty type is allowed and is written as "TYPE=".
    if (alias.name.isEmpty() || !fitsAliasFile(alias.name)) {
        throw refuse(QStringLiteral("nazwa jest pusta albo zawiera \" ; = [ ] lub koniec wiersza"));
    }
    if (!fitsAliasFile(alias.type)) {
        throw refuse(QStringLiteral("typ zawiera \" ; = [ ] lub koniec wiersza"));
    }
    for (const AliasEntry& entry : alias.entries) {
        // An entry named TYPE would be read back as the alias type.
        if (sameName(entry.name, typeKey) || !fitsAliasFile(entry.name) || !fitsAliasFile(entry.value)) {
            throw refuse(QStringLiteral("wpisu %1 nie da się zapisać").arg(entry.name));
        }
    }
}

QList<Alias> parseFile(const QString& file, const QString& text) {
    QList<Alias> aliases;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Lines ending in CR LF are accepted; without this the CR would become part of a value and
        // keep a section line from ending in "]".
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty()) {
            continue;
        }
        const auto malformed = [&](const QString& why) {
            return DbError(QStringLiteral("Plik aliasów %1, wiersz %2: %3").arg(file).arg(i + 1).arg(why));
        };
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2);
            // A repeated name would leave the second alias out of reach, because lookups stop at
            // the first match.
            if (std::any_of(aliases.begin(), aliases.end(),
                            [&](const Alias& a) { return sameName(a.name, name); })) {
                throw malformed(QStringLiteral("alias %1 występuje dwa razy").arg(name));
            }
            aliases.append({name, {}, {}});
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // equals is -1 without a "=" and 0 with an empty name. A line before the first section has
        // no alias to belong to.
        if (aliases.isEmpty() || equals <= 0) {
            throw malformed(QStringLiteral("oczekiwano [alias] albo NAZWA=WARTOŚĆ"));
        }
        const QString key = line.left(equals);
        // Only the first "=" divides the line, so "A=B=C" gives the value "B=C". Blanks around it
        // are kept.
        const QString value = line.mid(equals + 1);
        if (sameName(key, typeKey)) {
            aliases.last().type = value;
        } else {
            aliases.last().entries.append({key, value});
        }
    }
    return aliases;
}

QByteArray serialize(const QList<Alias>& aliases) {
    QStringList sections;
    for (const Alias& alias : aliases) {
        // The three texts are put in by one call, so a "%2" inside a name is not taken for a
        // placeholder.
        QString section = QStringLiteral("[%1]\n%2=%3\n").arg(alias.name, typeKey, alias.type);
        for (const AliasEntry& entry : alias.entries) {
            section += QStringLiteral("%1=%2\n").arg(entry.name, entry.value);
        }
        sections.append(section);
    }
    // Each section already ends its last line, so the join leaves one blank line between sections,
    // which parseFile skips.
    return sections.join(u'\n').toUtf8();
}

QString withSlashes(QString path) {
    return path.replace(u'\\', u'/');
}

// "\dane" qualifies; a network path such as "\\host\dane" does not.
bool isRootRelative(const QString& path) {
    return path.startsWith(u'\\') && !path.startsWith(u"\\\\");
}

} // namespace

bool fitsAliasFile(const QString& text) {
    static const QString breaking = QStringLiteral("\";=[]\r\n");
    return std::none_of(text.begin(), text.end(), [](QChar c) { return breaking.contains(c); });
}

// The first entry wins when a file repeats a name, which parseFile does not refuse for entries.
QString Alias::value(const QString& entryName) const {
    for (const AliasEntry& entry : entries) {
        if (sameName(entry.name, entryName)) {
            return entry.value;
        }
    }
    return QString();
}

void AliasConfig::load() {
    QFile input(m_file);
    if (!input.exists()) {
        m_aliases.clear();
        return;
    }
    if (!input.open(QIODevice::ReadOnly)) {
        throw DbError(
            QStringLiteral("Nie można odczytać pliku aliasów %1: %2").arg(m_file, input.errorString()));
    }
    // parseFile finishes before the assignment, so a malformed file leaves the aliases held so far
    // as they were.
    m_aliases = parseFile(m_file, QString::fromUtf8(input.readAll()));
}

qsizetype AliasConfig::indexOf(const QString& name) const {
    const auto it = std::find_if(m_aliases.begin(), m_aliases.end(),
                                 [&name](const Alias& alias) { return sameName(alias.name, name); });
    return it == m_aliases.end() ? -1 : it - m_aliases.begin();
}

bool AliasConfig::contains(const QString& name) const {
    return indexOf(name) >= 0;
}

std::optional<Alias> AliasConfig::find(const QString& name) const {
    const qsizetype index = indexOf(name);
    return index < 0 ? std::nullopt : std::optional<Alias>(m_aliases.at(index));
}

void AliasConfig::add(const QString& name, const QString& type, const QString& paramText) {
    if (contains(name)) {
        throw DbError(QStringLiteral("Alias %1 już istnieje").arg(name));
    }
    const Alias alias{name, type, parseParamText(paramText)};
    checkWritable(alias);
    m_aliases.append(alias);
}

void AliasConfig::remove(const QString& name) {
    const qsizetype index = indexOf(name);
    if (index < 0) {
        throw DbError(QStringLiteral("Alias %1 nie istnieje").arg(name));
    }
    m_aliases.removeAt(index);
}

void AliasConfig::save() const {
    const QString folder = QFileInfo(m_file).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw DbError(QStringLiteral("Nie można utworzyć folderu %1 pliku aliasów").arg(folder));
    }
    QSaveFile output(m_file);
    // QSaveFile writes to a temporary file and replaces the real one in commit(); when any of the
    // three steps fails, the previous file stays in place.
    if (!output.open(QIODevice::WriteOnly) || output.write(serialize(m_aliases)) < 0 || !output.commit()) {
        throw DbError(
            QStringLiteral("Nie można zapisać pliku aliasów %1: %2").arg(m_file, output.errorString()));
    }
}

QString resolveAliasFolder(const QString& path, const QString& drivePrefix) {
    // Alias paths are written with backslashes, the separator of the system the data folder
    // convention comes from; on Linux a backslash would otherwise be part of a file name.
    QString folder = withSlashes(path);
    // The original path is tested because folder has lost its backslashes by now. mid(1) drops the
    // leading slash, without which filePath() would take the folder as absolute and ignore the
    // prefix.
    if (isRootRelative(path)) {
        folder = QDir(withSlashes(drivePrefix)).filePath(folder.mid(1));
    }
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

QString programSettingsFile(const QString& aliasFile) {
    return QFileInfo(aliasFile).dir().filePath(QStringLiteral("kilostan.ini"));
}

} // namespace kilostan::db
