#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

class QTextStream;

namespace kilostan::cli {

// The exit status of a program whose command line it cannot take.
inline constexpr int kUsageError = 2;

struct Option {
    QString name; // "--check"
    QString description;
};

// What a program says about its command line when asked with --help.
struct Usage {
    QString program;            // "kilostan_import"
    QString synopsis;           // what follows the program's name: "[--check] <folder>"
    QString description;        // what the program does, one paragraph a line
    QList<Option> options = {}; // the program's own options besides --help and --version
    // How many arguments that are not options the program takes.
    int minArguments = 0;
    int maxArguments = 0;
};

// The arguments that are not options, in their order, and the program's own options given.
struct CommandLine {
    QStringList arguments;
    QStringList options;

    bool has(const QString& option) const { return options.contains(option); }
};

// Reads a program's arguments (its name left out). An argument of two leading dashes is an option
// up to a lone "--", after which every argument is taken as it is; an argument of one leading dash
// is no option, so that "AddAlias_kilostan -dane_kil" keeps its meaning. --help and --version print
// the usage or the version on out; an option the program does not know, or too few or too many
// arguments, are refused with a message on err. In those cases the program ends with the status
// returned instead of the command line.
std::variant<CommandLine, int> readCommandLine(const QStringList& args, const Usage& usage, QTextStream& out,
                                               QTextStream& err);

// The arguments of main() as texts, the program's name left out: usable before any Qt application
// object exists, so that a windowed program answers --help without a display.
QStringList arguments(int argc, char* argv[]);

// The program's work, given its command line and its standard output and error.
using ProgramWork = std::function<int(const CommandLine& line, QTextStream& out, QTextStream& err)>;

// Reads the command line of main() and does the program's work with it; --help, --version and a
// command line the program cannot take end it with their status instead, before any work begins.
int runProgram(int argc, char* argv[], const Usage& usage, const ProgramWork& work);

} // namespace kilostan::cli
