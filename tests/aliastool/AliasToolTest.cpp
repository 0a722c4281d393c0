/*
 * Checks the alias tool at three levels: the parameter text built for a driver type, runs inside
 * the test process on a chosen file, and the real program started with its own environment. The
 * arguments are the alias name, the folder and the driver type, each with a default, and a dash
 * before the name asks for replacement. In-process runs are expected to return 0 even when the
 * input is refused, so the tests judge them by the alias file, either byte for byte or reread
 * through AliasConfig.
 */
#include "aliastool/AliasTool.h"
#include "platform/db/AliasConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kilostan::aliastool {
namespace {

using db::Alias;
using db::AliasConfig;

// The alias under test stands in the middle and its PATH differs from the default, so both a move
// and an overwrite show in the bytes. The layout is the one the tool writes: a blank line between
// sections and none after the last.
const QByteArray threeAliases =
    "[inne]\nTYPE=DBASE\nPATH=/srv/inne\n"
    "\n"
    "[dane_kil]\nTYPE=PARADOX\nPATH=/stare/dane\nDEFAULT DRIVER=PARADOX\nENABLE BCD=FALSE\n"
    "\n"
    "[zapas]\nTYPE=MSSQL\nDATABASE NAME=zapas\n";

// The path is stored with its backslashes as given; it is not resolved to a real folder when the
// alias is registered.
const QByteArray defaultAlias =
    "[dane_kil]\nTYPE=PARADOX\nPATH=\\kilostan\\dane_kilostan\nDEFAULT DRIVER=PARADOX\nENABLE BCD=FALSE\n";

QByteArray contentsOf(const QString& file) {
    QFile input(file);
    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the callers.
    return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

TEST(AliasParamText, EntriesFollowTheDriverType) {
    struct Case {
        QString driverType;
        QString folder;
        QString expected;
    };
    // Driver types match in any letter case, but DEFAULT DRIVER repeats the spelling given, as
    // with dBase. The whole name has to match: PARADOX7 is not taken for PARADOX and falls to
    // DATABASE NAME, the entry for types without a rule of their own. INTRBASE puts the folder
    // text, server part included, into SERVER NAME.
    const Case cases[] = {
        {QStringLiteral("PARADOX"), QStringLiteral("\\kilostan\\dane_kilostan"),
         QStringLiteral(R"(PATH:"\kilostan\dane_kilostan";DEFAULT DRIVER:"PARADOX";ENABLE BCD:"FALSE")")},
        {QStringLiteral("standard"), QStringLiteral("/d"),
         QStringLiteral(R"(PATH:"/d";DEFAULT DRIVER:"standard";ENABLE BCD:"FALSE")")},
        {QStringLiteral("dBase"), QStringLiteral("/d"),
         QStringLiteral(R"(PATH:"/d";DEFAULT DRIVER:"dBase";ENABLE BCD:"FALSE")")},
        {QStringLiteral("AsciiDrv"), QStringLiteral("/d"),
         QStringLiteral(R"(PATH:"/d";DEFAULT DRIVER:"AsciiDrv";ENABLE BCD:"FALSE")")},
        {QStringLiteral("INTRBASE"), QStringLiteral("serwer:/bazy/kil.gdb"),
         QStringLiteral(R"(SERVER NAME:"serwer:/bazy/kil.gdb")")},
        {QStringLiteral("intrbase"), QStringLiteral("/d"), QStringLiteral(R"(SERVER NAME:"/d")")},
        {QStringLiteral("MSSQL"), QStringLiteral("kilostan"), QStringLiteral(R"(DATABASE NAME:"kilostan")")},
        {QStringLiteral("PARADOX7"), QStringLiteral("/d"), QStringLiteral(R"(DATABASE NAME:"/d")")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driverType.toStdString());
        EXPECT_EQ(aliasParamText(c.driverType, c.folder), c.expected);
    }
}

class AliasToolRun : public ::testing::Test {
protected:
    // A folder that does not exist yet, as on a new installation.
    QString file() const { return m_dir.filePath(QStringLiteral("config/kilostan/aliases.cfg")); }

    void write(const QByteArray& contents) const {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile output(file());
        ASSERT_TRUE(output.open(QIODevice::WriteOnly));
        output.write(contents);
    }

    void run(const QStringList& args) const {
        // The program folder is passed with its trailing slash, so a folder name can be appended
        // to it directly.
        EXPECT_EQ(runAliasTool(args, file(), QStringLiteral("/opt/kilostan/bin/")), 0);
    }

    // Rereads the file on each call, so it sees what the last run left there. For a missing alias
    // it records a failure and returns an empty Alias, which lets the caller's comparison go on
    // without touching an empty optional.
    Alias alias(const QString& name) const {
        AliasConfig config(file());
        config.load();
        const auto found = config.find(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found.value_or(Alias{});
    }

    QTemporaryDir m_dir;
};

TEST_F(AliasToolRun, NoParametersRegisterTheDefaultAlias) {
    // No file exists yet: the run has to take that as an empty list and create the folders as
    // well.
    run({});
    EXPECT_EQ(contentsOf(file()), defaultAlias);
}

TEST_F(AliasToolRun, ExistingAliasIsKeptWithoutDash) {
    for (const QString& name : {QStringLiteral("dane_kil"), QStringLiteral("DANE_KIL")}) {
        // The file is written anew for each spelling, so a change made in the first round cannot
        // affect the second.
        write(threeAliases);
        run({name, QStringLiteral("/nowe")});
        EXPECT_EQ(contentsOf(file()), threeAliases) << name.toStdString();
    }
}

TEST_F(AliasToolRun, DashReplacesTheAliasAndKeepsTheOthers) {
    write(threeAliases);
    run({QStringLiteral("-dane_kil")});
    // Replacing removes the old section and adds the new one at the end, so dane_kil moves behind
    // zapas while the others keep their order. With only a name given, folder and type fall back
    // on the defaults.
    EXPECT_EQ(contentsOf(file()), "[inne]\nTYPE=DBASE\nPATH=/srv/inne\n"
                                  "\n"
                                  "[zapas]\nTYPE=MSSQL\nDATABASE NAME=zapas\n"
                                  "\n" +
                                      defaultAlias);
}

TEST_F(AliasToolRun, DashOnAMissingAliasStillAddsIt) {
    write(threeAliases);
    // The dash is not part of the name: the alias is stored as nowy, and having nothing to remove
    // is no error.
    run({QStringLiteral("-nowy"), QStringLiteral("/srv/nowy")});
    EXPECT_EQ(alias(QStringLiteral("nowy")).value(QStringLiteral("PATH")), QStringLiteral("/srv/nowy"));
    EXPECT_EQ(alias(QStringLiteral("dane_kil")).value(QStringLiteral("PATH")), QStringLiteral("/stare/dane"));
}

TEST_F(AliasToolRun, EmptyFolderMeansTheProgramsDataFolder) {
    // An empty folder argument differs from an absent one: absent gives the default path, empty
    // gives Data under the program's folder.
    run({QStringLiteral("dane_kil"), QString()});
    EXPECT_EQ(alias(QStringLiteral("dane_kil")).value(QStringLiteral("PATH")),
              QStringLiteral("/opt/kilostan/bin/Data"));
}

TEST_F(AliasToolRun, AliasTypeIsTheDriverTypeExceptStandard) {
    struct Case {
        QStringList args;
        QString type;
    };
    // Only standard is translated, to PARADOX; other types keep their spelling. A fourth argument
    // is accepted and has no effect. Each case needs its own name, because the aliases gather in
    // one file and an existing one is kept without a dash.
    const Case cases[] = {
        {{QStringLiteral("a"), QStringLiteral("/d"), QStringLiteral("standard")}, QStringLiteral("PARADOX")},
        {{QStringLiteral("b"), QStringLiteral("/d"), QStringLiteral("dBase")}, QStringLiteral("dBase")},
        {{QStringLiteral("c"), QStringLiteral("/d"), QStringLiteral("MSSQL"), QStringLiteral("ignored")},
         QStringLiteral("MSSQL")},
    };
    for (const Case& c : cases) {
        run(c.args);
        EXPECT_EQ(alias(c.args.at(0)).type, c.type);
    }
}

TEST_F(AliasToolRun, UnsafeOrUnreadableInputChangesNothing) {
    struct Case {
        QByteArray file;
        QStringList args;
    };
    const QString dash = QStringLiteral("-dane_kil");
    const QString folder = QStringLiteral("/d");
    // Most cases use the dash, where a refusal that came after the removal was saved would lose
    // the old alias. A lone dash leaves an empty name. Parsing alone cannot catch the quoted
    // cases: the folder C:\dane";X:"b would give PATH:"C:\dane";X:"b" and so on, which is well
    // formed but has an extra entry X, so the arguments must be checked before the text is built.
    // The last two files are themselves malformed and have to stay as they are.
    const Case cases[] = {
        {threeAliases, {dash, QStringLiteral("/a\"b")}},
        {threeAliases, {dash, QStringLiteral("/a;b")}},
        {threeAliases, {dash, QStringLiteral("/a\nb")}},
        {threeAliases, {dash, QStringLiteral("/a\rb")}},
        {threeAliases, {dash, QStringLiteral("/a=b")}},
        {threeAliases, {dash, QStringLiteral("/a]\n[b")}},
        {threeAliases, {dash, QStringLiteral("srv\";x"), QStringLiteral("INTRBASE")}},
        {threeAliases, {dash, folder, QStringLiteral("PARA\"DOX")}},
        {threeAliases, {dash, folder, QStringLiteral("PARA;DOX")}},
        {threeAliases, {dash, folder, QStringLiteral("PARADOX\n")}},
        {threeAliases, {dash, folder, QStringLiteral("PARA=DOX")}},
        {threeAliases, {QStringLiteral("-dane_kil\"")}},
        {threeAliases, {QStringLiteral("-dane_kil;")}},
        {threeAliases, {QStringLiteral("-dane_kil\n[inne]")}},
        {threeAliases, {QStringLiteral("-dane_kil=x")}},
        {threeAliases, {QStringLiteral("-")}},
        // A folder or type that closes its own quotes would add an entry of its own choosing.
        {"", {QStringLiteral("dane_kil"), QStringLiteral(R"(C:\dane";X:"b)")}},
        {"", {QStringLiteral("nowy"), QStringLiteral(R"(srv";X:"b)"), QStringLiteral("INTRBASE")}},
        {"", {QStringLiteral("nowy"), QStringLiteral(R"(baza";X:"b)"), QStringLiteral("MSSQL")}},
        {"", {QStringLiteral("nowy"), folder, QStringLiteral(R"(PARADOX";X:"b)")}},
        {threeAliases, {dash, QStringLiteral(R"(C:\dane";ENABLE BCD:"TRUE)")}},
        {"[dane_kil]\nPATH /stare\n", {}},
        {"PATH=/stare\n", {QStringLiteral("nowy")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u'|').toStdString());
        // Each case starts from its own file, which is also the expected result.
        write(c.file);
        run(c.args);
        EXPECT_EQ(contentsOf(file()), c.file);
    }
}

TEST(AddAliasProgram, RegistersTheDefaultAliasSilently) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString configHome = home.filePath(QStringLiteral("config"));
    // The child gets a copy of the current environment, so whatever it needs to start stays set;
    // only the two variables that decide the configuration folder are redirected, which keeps the
    // user's own aliases out of the test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KILOSTAN_ADDALIAS_EXE), QStringList());
    // This also fails when the program could not be started, not only when it runs longer than 30
    // seconds.
    ASSERT_TRUE(program.waitForFinished(30000));

    // The exit code has a meaning only after a normal exit, so that is checked first.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(program.readAllStandardError(), QByteArray());
    EXPECT_EQ(contentsOf(configHome + QStringLiteral("/kilostan/aliases.cfg")), defaultAlias);
}

// Without HOME the home folder falls back on the root of the file system: the tool refuses with a
// message instead of writing its alias file there.
TEST(AddAliasProgram, RefusesWithAMessageWhenTheHomeFolderIsUnknown) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("HOME"));
    // Both have to go: XDG_CONFIG_HOME alone would still name a configuration folder.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KILOSTAN_ADDALIAS_EXE), QStringList());
    ASSERT_TRUE(program.waitForFinished(30000));

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // Here the refusal does show in the exit code, unlike refused arguments in the runs above.
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(QStringLiteral("HOME")));
    // This looks at the real root, where .config/kilostan would land if the home folder were taken
    // as "/".
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.config/kilostan")));
}

} // namespace
} // namespace kilostan::aliastool
