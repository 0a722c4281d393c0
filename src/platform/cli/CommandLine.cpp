/*
 * Turns the arguments of main() into either a parsed command line or an exit status, and hands
 * only the former to the program's work. The arguments are decoded first and then read in a single
 * pass, in which the first --help, --version or unknown option settles the result at once; the
 * number of arguments is checked only after that pass. The Usage given supplies both the texts
 * that are printed and the options that are accepted.
 */
#include "platform/cli/CommandLine.h"

#include <QTextStream>
#include <algorithm>

namespace kilostan::cli {

namespace {

const QString kEndOfOptions = QStringLiteral("--");
const QString kHelp = QStringLiteral("--help");
const QString kVersion = QStringLiteral("--version");

QList<Option> allOptions(const Usage& usage) {
    return QList<Option>{{kHelp, QStringLiteral("wyświetla ten opis i kończy pracę")},
                         {kVersion, QStringLiteral("wyświetla wersję programu i kończy pracę")}} +
           usage.options +
           QList<Option>{{kEndOfOptions, QStringLiteral("kończy opcje: każdy dalszy argument jest brany "
                                                        "dosłownie, także zaczynający się od „--”")}};
}

void printUsage(const Usage& usage, QTextStream& out) {
    out << QStringLiteral("Użycie: %1 %2").arg(usage.program, usage.synopsis).trimmed() << "\n\n"
        << usage.description << "\n\nOpcje:\n";
    const QList<Option> options = allOptions(usage);
    // The list holds at least the three built-in options, so the iterator can be dereferenced
    // below even when the program has no options of its own.
    const auto longest =
        std::max_element(options.begin(), options.end(),
                         [](const Option& a, const Option& b) { return a.name.size() < b.name.size(); });
    for (const Option& option : options)
        out << "  " << option.name.leftJustified(longest->name.size() + 2) << option.description << "\n";
    out.flush();
}

// A lone "--" passes this test too, so the reading loop has to compare it with kEndOfOptions
// before looking for known options.
bool isOption(const QString& argument) {
    return argument.startsWith(kEndOfOptions);
}

int refuse(const Usage& usage, const QString& message, QTextStream& err) {
    err << usage.program << ": " << message << Qt::endl
        << QStringLiteral("Opis użycia: %1 --help").arg(usage.program) << Qt::endl;
    return kUsageError;
}

// Names must match exactly: "--check=1" or "--Check" is not "--check".
bool knows(const Usage& usage, const QString& option) {
    return std::any_of(usage.options.begin(), usage.options.end(),
                       [&](const Option& own) { return own.name == option; });
}

} // namespace

std::variant<CommandLine, int> readCommandLine(const QStringList& args, const Usage& usage, QTextStream& out,
                                               QTextStream& err) {
    CommandLine line;
    bool optionsEnded = false;
    for (const QString& argument : args) {
        if (optionsEnded || !isOption(argument)) {
            line.arguments << argument;
        } else if (argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (argument == kHelp) {
            // Later arguments are not looked at: "--help --x" prints the usage and gives 0, while
            // "--x --help" is refused with kUsageError.
            printUsage(usage, out);
            return 0;
        } else if (argument == kVersion) {
            out << usage.program << " (KILOSTAN) " << KILOSTAN_VERSION << Qt::endl;
            return 0;
        } else if (knows(usage, argument)) {
            line.options << argument;
        } else {
            return refuse(usage, QStringLiteral("nieznana opcja „%1”").arg(argument), err);
        }
    }
    // Both limits are inclusive, and options do not count towards them.
    if (line.arguments.size() < usage.minArguments)
        return refuse(usage, QStringLiteral("za mało argumentów"), err);
    if (line.arguments.size() > usage.maxArguments)
        return refuse(usage, QStringLiteral("za dużo argumentów: %1").arg(line.arguments.join(u' ')), err);
    return line;
}

QStringList arguments(int argc, char* argv[]) {
    QStringList texts;
    for (int i = 1; i < argc; ++i)
        texts << QString::fromLocal8Bit(argv[i]);
    return texts;
}

int runProgram(int argc, char* argv[], const Usage& usage, const ProgramWork& work) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto line = readCommandLine(arguments(argc, argv), usage, out, err);
    if (const int* status = std::get_if<int>(&line))
        return *status;
    return work(std::get<CommandLine>(line), out, err);
}

} // namespace kilostan::cli
