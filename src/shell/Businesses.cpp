/*
 * Lists the businesses in the alias file, judges whether a new one may be added, sets it up and
 * asks at start which to open. The alias file is the single source: it is loaded afresh for the
 * list and for the checks, with nothing kept between calls. newBusinessRefusal should come before
 * setUpBusiness, which does not repeat its checks on name and folder. A refusal is a finished text
 * for the user, and no value means consent. Folders are compared by where they really lie, so that
 * the data and archives of two businesses stay apart.
 */
#include "shell/Businesses.h"

#include "aliastool/AliasTool.h"
#include "backup/core/ArchivePlaces.h"
#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/ui/Prompter.h"
#include "shell/DataFolderCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace kilostan::shell {

namespace {

QString withSlashes(QString path) {
    return path.replace(u'\\', u'/');
}

// Where a folder really is, links followed, whether or not it exists yet: the nearest existing
// folder above it decides.
QString realPath(const QString& folder) {
    QFileInfo info(QDir::cleanPath(folder));
    QStringList missing;
    // With /firmy there and /firmy/nowa/dane wanted, the loop sets aside "dane", then "nowa", and
    // stops at /firmy; prepending keeps them in path order. The tests for the root and for an
    // empty name end the climb when nothing on the way exists.
    while (!info.exists() && !info.isRoot() && !info.fileName().isEmpty()) {
        missing.prepend(info.fileName());
        info = QFileInfo(info.absolutePath());
    }
    // canonicalFilePath follows links but gives an empty text for a path that does not exist, so
    // the absolute path stands in there.
    const QString existing = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    // cleanPath also removes the slash left over when nothing was missing, and the double one
    // after a root.
    return QDir::cleanPath(existing + u'/' + missing.join(u'/'));
}

bool liesIn(const QString& inner, const QString& outer) {
    const QString a = realPath(inner);
    const QString b = realPath(outer);
    // The closing slash keeps /firmy/ab from counting as part of /firmy/a. A root already ends in
    // one, and a second would match nothing. A folder lies in itself.
    return a == b || a.startsWith(b.endsWith(u'/') ? b : b + u'/');
}

bool isPlainName(const QString& alias) {
    // A letter, digit or underscore comes first, then at most 30 more characters, among them the
    // hyphen: 31 in all. The expression is static, so it is built once.
    static const QRegularExpression plain(QStringLiteral("^[\\p{L}\\p{N}_][\\p{L}\\p{N}_-]{0,30}$"));
    return plain.match(alias).hasMatch();
}

bool hasDotSteps(const QString& path) {
    const QStringList steps = withSlashes(path).split(u'/', Qt::SkipEmptyParts);
    // Whole steps are compared, so a folder called "a..b" or ".dane" passes and only real "." and
    // ".." steps are refused.
    return steps.contains(QStringLiteral(".")) || steps.contains(QStringLiteral(".."));
}

std::optional<QString> aliasRefusal(const db::AliasConfig& aliases, const QString& alias) {
    // An empty name would fail the pattern as well; asking first gives it the text that fits.
    if (alias.isEmpty())
        return QStringLiteral("Podaj nazwę nowej firmy: pod tą nazwą program zarejestruje alias jej danych.");
    if (!isPlainName(alias))
        return QStringLiteral("Nazwa firmy „%1” nie może być nazwą aliasu: dozwolone są litery, cyfry oraz "
                              "znaki _ i - (nie na początku), najwyżej 31 znaków.")
            .arg(alias);
    if (aliases.contains(alias))
        return QStringLiteral("Alias %1 jest już zarejestrowany. Podaj inną nazwę firmy.").arg(alias);
    return std::nullopt;
}

// The tests run from the text of the path to what is on the disk, so the disk is asked only about
// a full path. A folder that does not exist yet passes the last two tests.
std::optional<QString> pathRefusal(const QString& folder) {
    if (folder.isEmpty())
        return QStringLiteral("Podaj folder danych nowej firmy.");
    if (!QDir::isAbsolutePath(withSlashes(folder)) || hasDotSteps(folder))
        return QStringLiteral("Folder danych trzeba podać pełną ścieżką, bez kroków „.” i „..”: %1")
            .arg(folder);
    if (!db::fitsAliasFile(folder))
        return QStringLiteral("Ścieżka %1 zawiera znak, którego nie da się zapisać w pliku aliasów "
                              "(\" ; = [ ] albo koniec wiersza).")
            .arg(folder);
    const QFileInfo info(withSlashes(folder));
    if (info.exists() && !info.isDir())
        return QStringLiteral("Pod nazwą %1 leży plik, a nie folder.").arg(folder);
    // Hidden and system entries count as content. "." and ".." must be left out, or no folder
    // would ever be empty.
    if (info.isDir() && !QDir(info.filePath())
                             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                             .isEmpty())
        return QStringLiteral("Folder %1 nie jest pusty. Dane nowej firmy program zakłada tylko w folderze "
                              "pustym albo nowym, żeby nie zmienić plików, których sam nie zapisał.")
            .arg(folder);
    return std::nullopt;
}

std::optional<QString> placeRefusal(const db::Engine& engine, const QString& folder) {
    const QString wanted = withSlashes(folder);
    for (const Business& other : registeredBusinesses(engine)) {
        // An alias without a path occupies no folder, so there is nothing to compare with.
        if (other.folder.isEmpty())
            continue;
        // Asked in both directions: the new folder may not lie inside another's data, nor
        // another's data inside the new folder.
        if (liesIn(wanted, other.folder) || liesIn(other.folder, wanted))
            return QStringLiteral("Folder %1 należy już do danych firmy %2 (folder %3).")
                .arg(folder, other.alias, QDir::toNativeSeparators(other.folder));
        // Data in /firmy/dane1 and /firmy/dane2 would share one archive folder in /firmy, though
        // neither lies in the other. /firmy/a/dane and /firmy/b/dane have different parents and
        // pass.
        if (sameFolder(QFileInfo(wanted).absolutePath(), QFileInfo(other.folder).absolutePath()))
            return QStringLiteral("Obok folderu %1 leży już folder danych firmy %2, a kopia danych trafia do "
                                  "folderu %3 obok folderu danych: archiwa obu firm by się pomieszały. "
                                  "Wybierz folder w innym miejscu.")
                .arg(folder, other.alias, backup::kProgramArchiveName);
    }
    return std::nullopt;
}

} // namespace

QList<Business> registeredBusinesses(const db::Engine& engine) {
    db::AliasConfig aliases(engine.aliasFile());
    aliases.load();
    QList<Business> businesses;
    for (const db::Alias& alias : aliases.aliases()) {
        const QString path = alias.value(QStringLiteral("PATH"));
        // An alias without a path stays in the list with an empty folder, so callers must be ready
        // for one.
        businesses.append(
            {alias.name, path.isEmpty() ? QString() : db::resolveAliasFolder(path, engine.drivePrefix())});
    }
    return businesses;
}

QString businessFolder(const db::Engine& engine, const QString& alias) {
    // The program's own alias takes its folder from the data location, any other from the engine's
    // aliases.
    if (alias.compare(data::kDataAlias, Qt::CaseInsensitive) == 0)
        return data::dataFolder(engine.drivePrefix());
    return QDir::toNativeSeparators(engine.aliasFolder(alias));
}

QString proposedBusinessFolder(const QString& drivePrefix, const QString& alias) {
    // The new folder goes under the one that holds the program's data and keeps the data folder's
    // name: beside C:\Program\Dane, the alias Nowa gets C:\Program\Nowa\Dane. The level named
    // after the alias gives each business a parent folder of its own, which placeRefusal asks for.
    const QString program = QFileInfo(data::dataFolder(drivePrefix)).absolutePath();
    return QDir::toNativeSeparators(
        QDir(program).filePath(alias + u'/' + QFileInfo(data::dataFolder(drivePrefix)).fileName()));
}

std::optional<QString> newBusinessRefusal(const db::Engine& engine, const QString& alias,
                                          const QString& folder) {
    db::AliasConfig aliases(engine.aliasFile());
    aliases.load();
    if (auto refusal = aliasRefusal(aliases, alias))
        return refusal;
    if (auto refusal = pathRefusal(folder))
        return refusal;
    // Last, because it compares locations and so needs the full path that pathRefusal has made
    // sure of.
    return placeRefusal(engine, folder);
}

void setUpBusiness(db::Engine& engine, const QStringList& aliasToolArguments, const QString& alias,
                   const QString& folder, const QString& programFolder) {
    // The alias comes first and the tables after it, so no tables are made for a business that
    // could not be registered. The program folder is passed with a separator at its end.
    aliastool::runAliasTool(aliasToolArguments, engine.aliasFile(),
                            QDir::toNativeSeparators(programFolder) + QDir::separator());
    db::AliasConfig aliases(engine.aliasFile());
    aliases.load();
    // Success is judged by the file itself, read again after the tool has run; without the alias
    // in it the work stops here.
    if (!aliases.contains(alias))
        throw db::DbError(QStringLiteral("Nie udało się zarejestrować aliasu %1 w pliku %2")
                              .arg(alias, QDir::toNativeSeparators(engine.aliasFile())));
    QString report;
    QTextStream out(&report);
    data::createMissingCoreTables(engine, folder, out);
}

std::optional<QString> chooseBusinessAtStart(const db::Engine& engine, ui::Prompter& prompter,
                                             const QString& lastUsed) {
    const QList<Business> businesses = registeredBusinesses(engine);
    // With one business or none there is nothing to ask, and the program's own alias is the
    // answer.
    if (businesses.size() < 2)
        return data::kDataAlias;
    QStringList items;
    int proposed = 0;
    for (const Business& business : businesses) {
        // The number of items so far is the index this business is about to get. When the last
        // used alias is not found, the first entry stays proposed.
        if (business.alias.compare(lastUsed, Qt::CaseInsensitive) == 0)
            proposed = static_cast<int>(items.size());
        items << QStringLiteral("%1 (%2)").arg(business.alias, QDir::toNativeSeparators(business.folder));
    }
    const std::optional<int> chosen = prompter.choice(QStringLiteral("Dane której firmy otworzyć?"),
                                                      QStringLiteral("FIRMA"), items, proposed);
    // The index fits the businesses because the items were added in the same order, one for each.
    // No choice, or an index outside the list, returns no value, which callers must tell apart
    // from an alias.
    if (!chosen || *chosen < 0 || *chosen >= businesses.size())
        return std::nullopt;
    return businesses.at(*chosen).alias;
}

} // namespace kilostan::shell
