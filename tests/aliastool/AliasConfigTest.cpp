/*
 * Checks how AliasConfig parses, keeps and writes aliases, and how resolveAliasFolder turns an
 * alias path into a folder. Changes made by add() and remove() are visible in the object at once,
 * while save() and load() carry them to and from the file. Text that cannot be parsed or stored is
 * refused with a DbError and leaves no alias behind. The fixture gives each test a fresh temporary
 * folder, so no alias file exists until save() or write() makes one.
 */
#include "platform/db/AliasConfig.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kilostan::db {
namespace {

class AliasConfigTest : public ::testing::Test {
protected:
    // Neither config nor kilostan exists at first, so a save() straight after construction has to
    // create both folders.
    QString file() const { return m_dir.filePath(QStringLiteral("config/kilostan/aliases.cfg")); }

    void write(const QByteArray& contents) const {
        // QFile creates a missing file but not its missing parent folders, so the path has to be
        // made before open().
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile output(file());
        // A failed ASSERT returns from this helper only; the calling test runs on, already marked
        // as failed.
        ASSERT_TRUE(output.open(QIODevice::WriteOnly));
        output.write(contents);
    }

    QTemporaryDir m_dir;
};

TEST_F(AliasConfigTest, SavedAliasReadsBackWithItsEntriesInOrder) {
    AliasConfig config(file());
    // The sample holds what a careless parser would lose: a colon and a trailing space inside
    // quotes, letters outside ASCII, and an empty value.
    config.add(QStringLiteral("Dane_Kil"), QStringLiteral("PARADOX"),
               QStringLiteral(R"(PATH:"C:\Firma Łódź\dane: 2024 ";DEFAULT DRIVER:"PARADOX";ENABLE BCD:"")"));
    config.save();

    // A second object does the reading, so the alias can only have come from the file and not from
    // memory.
    AliasConfig reread(file());
    reread.load();
    // The lookup uses lower case, yet the alias must come back with its name spelled as it was
    // added, Dane_Kil.
    const auto alias = reread.find(QStringLiteral("dane_kil"));
    ASSERT_TRUE(alias);
    const Alias expected{QStringLiteral("Dane_Kil"),
                         QStringLiteral("PARADOX"),
                         {{QStringLiteral("PATH"), QStringLiteral("C:\\Firma Łódź\\dane: 2024 ")},
                          {QStringLiteral("DEFAULT DRIVER"), QStringLiteral("PARADOX")},
                          {QStringLiteral("ENABLE BCD"), QString()}}};
    EXPECT_EQ(*alias, expected);
    EXPECT_EQ(alias->value(QStringLiteral("default driver")), QStringLiteral("PARADOX"));
    // An absent entry reads as an empty string, the same as the present but empty ENABLE BCD; only
    // the list of entries tells them apart.
    EXPECT_EQ(alias->value(QStringLiteral("SERVER NAME")), QString());
}

TEST_F(AliasConfigTest, AliasNamesIgnoreLetterCase) {
    AliasConfig config(file());
    config.add(QStringLiteral("dane_kil"), QStringLiteral("PARADOX"), QStringLiteral(R"(PATH:"a")"));

    EXPECT_TRUE(config.contains(QStringLiteral("DANE_KIL")));
    // A name that differs only in letter case is a duplicate, and add() throws instead of
    // replacing the alias.
    EXPECT_THROW(
        config.add(QStringLiteral("Dane_Kil"), QStringLiteral("PARADOX"), QStringLiteral(R"(PATH:"b")")),
        DbError);
    config.remove(QStringLiteral("DANE_kil"));
    EXPECT_FALSE(config.contains(QStringLiteral("dane_kil")));
    EXPECT_THROW(config.remove(QStringLiteral("dane_kil")), DbError);
}

TEST_F(AliasConfigTest, AddRefusesTextsThatDoNotParseOrWouldBreakTheFile) {
    struct Case {
        QString name;
        QString type;
        QString paramText;
    };
    const QString ok = QStringLiteral(R"(PATH:"x")");
    const QString paradox = QStringLiteral("PARADOX");
    // The first seven texts break the form NAME:"value" joined by single semicolons; one trailing
    // semicolon is enough. The next ones parse or nearly parse, but hold characters that the
    // file's own syntax uses, such as a line break or an equals sign. An entry called type would
    // clash with the TYPE line of the section, in any letter case. The last six put an empty or
    // unstorable text in the alias name or type.
    const Case cases[] = {
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PATH:"x)")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PATH"x")")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PATH:x)")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(:"x")")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PATH:"x";)")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PATH:"x";;ENABLE BCD:"FALSE")")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PATH:"x"ENABLE BCD:"FALSE")")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PATH:"x;y")")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PATH:"x=y")")},
        {QStringLiteral("a"), paradox, QStringLiteral("PATH:\"x\ny\"")},
        {QStringLiteral("a"), paradox, QStringLiteral("PATH:\"x\ry\"")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PATH:"[x]")")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PA=TH:"x")")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(PA"TH:"x")")},
        {QStringLiteral("a"), paradox, QStringLiteral(R"(type:"DBASE")")},
        {QString(), paradox, ok},
        {QStringLiteral("a]"), paradox, ok},
        {QStringLiteral("a\nb"), paradox, ok},
        {QStringLiteral("a=b"), paradox, ok},
        {QStringLiteral("a"), QStringLiteral("PARA\nDOX"), ok},
        {QStringLiteral("a"), QStringLiteral("PARA;DOX"), ok},
    };
    // All cases share one object, so contains() also proves that a refused add() left nothing for
    // the next case to collide with.
    AliasConfig config(file());
    for (const Case& c : cases) {
        SCOPED_TRACE((c.name + u'|' + c.type + u'|' + c.paramText).toStdString());
        EXPECT_THROW(config.add(c.name, c.type, c.paramText), DbError);
        EXPECT_FALSE(config.contains(c.name));
    }
}

TEST_F(AliasConfigTest, MalformedFileIsRefusedRatherThanReadInPart) {
    // In turn: an entry before any section, a line without an equals sign, an entry without a
    // name, and two sections whose names differ only in letter case.
    const QByteArray files[] = {
        "PATH=/x\n[a]\nTYPE=PARADOX\n",
        "[a]\nTYPE=PARADOX\nPATH /x\n",
        "[a]\nTYPE=PARADOX\n=x\n",
        "[a]\nTYPE=PARADOX\n\n[A]\nTYPE=DBASE\n",
    };
    for (const QByteArray& contents : files) {
        SCOPED_TRACE(contents.toStdString());
        write(contents);
        AliasConfig config(file());
        EXPECT_THROW(config.load(), DbError);
    }
}

TEST(ResolveAliasFolder, MapsAliasPathsToFolders) {
    struct Case {
        QString path;
        QString drivePrefix;
        QString expected;
    };
    const QString home = QStringLiteral("/home/u/");
    const QString current = QDir::currentPath();
    const Case cases[] = {
        {QStringLiteral("\\kilostan\\dane_kilostan"), home, QStringLiteral("/home/u/kilostan/dane_kilostan")},
        {QStringLiteral("\\kilostan\\dane_kilostan"), QStringLiteral("/home/u"),
         QStringLiteral("/home/u/kilostan/dane_kilostan")},
        {QStringLiteral("\\kilostan\\.\\stare\\..\\dane_kilostan\\"), home,
         QStringLiteral("/home/u/kilostan/dane_kilostan")},
        {QStringLiteral("/srv/dane"), home, QStringLiteral("/srv/dane")},
        {QStringLiteral("dane\\kil"), home, current + QStringLiteral("/dane/kil")},
        {QStringLiteral("\\\\serwer\\dane"), home, QDir::cleanPath(QStringLiteral("//serwer/dane"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(resolveAliasFolder(c.path, c.drivePrefix), c.expected);
    }
}

} // namespace
} // namespace kilostan::db
