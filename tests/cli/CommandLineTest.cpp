/*
 * Tests the shared command line reader in two ways: directly, with its output caught in strings,
 * and through the built programs started as separate processes. The reader yields either the
 * parsed arguments and options or an exit status, and the direct tests check which of the two came
 * back and what was printed. The process tests run in a temporary home without a display, so they
 * can also check which files a program leaves behind.
 */
#include "platform/cli/CommandLine.h"

#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// Takes zero to three arguments, so the parsing cases below cannot fail on the count.
const cli::Usage kUsage{.program = "narzedzie",
                        .synopsis = "[--check] <folder>",
                        .description = "Opis narzędzia.",
                        .options = {{"--check", "tylko sprawdza"}},
                        .minArguments = 0,
                        .maxArguments = 3};

// The outcome holds the parsed line when the program may go on, or the exit status when it should
// end at once.
struct Read {
    std::variant<cli::CommandLine, int> outcome;
    QString out;
    QString err;
};

// Both streams write into the result's strings, which lets a test tell normal output from errors.
Read read(const QStringList& args, const cli::Usage& usage = kUsage) {
    Read result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.outcome = cli::readCommandLine(args, usage, out, err);
    return result;
}

TEST(CommandLine, ArgumentsAndOptions) {
    struct Case {
        QStringList args;
        QStringList arguments;
        QStringList options;
    };
    // A single dash does not make an option, so "-dane_kil" and "-help" are arguments. The first
    // "--" ends the options and is dropped; whatever follows is an argument, even "--help" or a
    // second "--".
    const Case cases[] = {
        {{}, {}, {}},
        {{"-dane_kil", "/d"}, {"-dane_kil", "/d"}, {}},
        {{"-"}, {"-"}, {}},
        {{"--check", "a"}, {"a"}, {"--check"}},
        {{"a", "--check"}, {"a"}, {"--check"}},
        {{"--", "--check", "--help"}, {"--check", "--help"}, {}},
        {{"--check", "--", "-x", "--"}, {"-x", "--"}, {"--check"}},
        {{"-h", "-help"}, {"-h", "-help"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Read r = read(c.args);
        ASSERT_TRUE(std::holds_alternative<cli::CommandLine>(r.outcome)) << r.err.toStdString();
        EXPECT_EQ(std::get<cli::CommandLine>(r.outcome).arguments, c.arguments);
        EXPECT_EQ(std::get<cli::CommandLine>(r.outcome).options, c.options);
        // A line that is accepted prints nothing to either stream.
        EXPECT_TRUE(r.out.isEmpty() && r.err.isEmpty());
    }
}

TEST(CommandLine, HelpAndVersionAnswerAndEnd) {
    // In the second list help wins although an unknown option follows it, and the status is still
    // 0.
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"a", "--help", "--nic"}}) {
        const Read r = read(args);
        EXPECT_EQ(std::get<int>(r.outcome), 0);
        EXPECT_TRUE(r.out.startsWith("Użycie: narzedzie [--check] <folder>\n\nOpis narzędzia.\n"))
            << r.out.toStdString();
        // Each entry must begin a line with an indent of two spaces. The last one, two dashes and
        // two spaces, finds the entry for the bare "--", which the longer names would not match.
        for (const char* option : {"--help", "--version", "--check", "--  "})
            EXPECT_TRUE(r.out.contains(QStringLiteral("\n  ") + option)) << option;
        EXPECT_TRUE(r.err.isEmpty());
    }
    const Read r = read({"--version"});
    EXPECT_EQ(std::get<int>(r.outcome), 0);
    EXPECT_EQ(r.out, QStringLiteral("narzedzie (KILOSTAN) %1\n").arg(KILOSTAN_VERSION));
}

TEST(CommandLine, WrongArgumentsAreRefusedWithStatusTwo) {
    // Exactly one argument and no options of its own, so even "--check" is unknown under this
    // usage.
    const cli::Usage oneFolder{.program = "narzedzie",
                               .synopsis = "<folder>",
                               .description = "",
                               .minArguments = 1,
                               .maxArguments = 1};
    struct Case {
        QStringList args;
        cli::Usage usage;
        QString message;
    };
    // Option names are matched whole and with their case: "--help=tak" is not help and "--Check"
    // is not "--check". When there are too many arguments, the message lists all of them, not just
    // the surplus.
    const Case cases[] = {
        {{"--nic"}, kUsage, "narzedzie: nieznana opcja „--nic”\n"},
        {{"--help=tak"}, kUsage, "narzedzie: nieznana opcja „--help=tak”\n"},
        {{"--check", "--Check"}, kUsage, "narzedzie: nieznana opcja „--Check”\n"},
        {{}, oneFolder, "narzedzie: za mało argumentów\n"},
        {{"a", "b"}, oneFolder, "narzedzie: za dużo argumentów: a b\n"},
        {{"--check", "a"}, oneFolder, "narzedzie: nieznana opcja „--check”\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Read r = read(c.args, c.usage);
        EXPECT_EQ(std::get<int>(r.outcome), cli::kUsageError);
        // Every refusal ends with the same hint on how to get help, and standard output stays
        // empty.
        EXPECT_EQ(r.err, c.message + "Opis użycia: narzedzie --help\n");
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Each program answers --help and --version without a display and writes nothing, refuses what it
// does not know, and the alias tool still takes "-name" as an alias to replace.
struct Program : testing::Test {
    // A new directory for each test, removed with the fixture, so one test's settings cannot reach
    // another.
    QTemporaryDir home;

    struct Run {
        int status;
        QString out;
        QString err;
    };

    // Home and configuration are redirected so the programs cannot touch the real user's settings.
    // The display variables are removed, along with any Qt platform chosen by the surrounding test
    // run, so a program that needs a window before it answers would fail here.
    Run run(const QString& program, const QStringList& args) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.start(program, args);
        // Also false when the program could not be started. These are EXPECT checks because
        // gtest's ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Hidden entries are included because the configuration folder's name starts with a dot;
    // folders are listed as well, so even an empty one left behind is noticed.
    QStringList filesInHome() const {
        QStringList files;
        for (QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            files << it.next();
        return files;
    }
};

// The name is what the program prints about itself; the path of the executable comes from the
// build.
const std::pair<const char*, const char*> kPrograms[] = {{"kilostan", KILOSTAN_EXE},
                                                         {"AddAlias_kilostan", KILOSTAN_ADDALIAS_EXE},
                                                         {"kilostan_setup", KILOSTAN_SETUP_EXE},
                                                         {"kilostan_import", KILOSTAN_IMPORT_EXE}};

TEST_F(Program, EveryProgramAnswersHelpAndVersionAndRefusesAnUnknownOption) {
    for (const auto& [name, exe] : kPrograms) {
        SCOPED_TRACE(name);
        Run r = run(exe, {"--help"});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Użycie: %1").arg(name))) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

        r = run(exe, {"--version"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, QStringLiteral("%1 (KILOSTAN) %2\n").arg(name, KILOSTAN_VERSION));

        r = run(exe, {"--nieznana"});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains("nieznana opcja „--nieznana”")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());

        // Checked after each program, so the trace names the one that wrote something.
        EXPECT_EQ(filesInHome(), QStringList());
    }
    // Surplus arguments give the same status as an unknown option: one is too many for the setup
    // program, and a second one for the main program.
    EXPECT_EQ(run(KILOSTAN_SETUP_EXE, {"dodatkowy"}).status, 2);
    EXPECT_EQ(run(KILOSTAN_EXE, {"firma", "dodatkowy"}).status, 2);
    EXPECT_EQ(filesInHome(), QStringList());
}

TEST_F(Program, TheAliasToolTakesADashedNameAsTheAliasToReplaceAndOneAfterTwoDashesAsIs) {
    const QString aliases = home.filePath(".config/kilostan/aliases.cfg");
    // The second run replaces the path of the alias made by the first, so /stare is gone at the
    // end. In the third, "--" lets "--inny" through as an argument; the tool takes its first dash
    // as the replace mark, which leaves the alias "-inny".
    EXPECT_EQ(run(KILOSTAN_ADDALIAS_EXE, {"dane_kil", "/stare"}).status, 0);
    EXPECT_EQ(run(KILOSTAN_ADDALIAS_EXE, {"-dane_kil", "/nowe"}).status, 0);
    EXPECT_EQ(run(KILOSTAN_ADDALIAS_EXE, {"--", "--inny", "/inne"}).status, 0);
    QFile file(aliases);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is compared, so order, the blank line between sections and the absence of a
    // duplicate [dane_kil] all count.
    EXPECT_EQ(file.readAll(),
              "[dane_kil]\nTYPE=PARADOX\nPATH=/nowe\nDEFAULT DRIVER=PARADOX\nENABLE BCD=FALSE\n"
              "\n"
              "[-inny]\nTYPE=PARADOX\nPATH=/inne\nDEFAULT DRIVER=PARADOX\nENABLE BCD=FALSE\n");
}

} // namespace
