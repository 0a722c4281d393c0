// Writes a data folder as an older installation left it, in Paradox tables written with the
// Paradox library's own writer, for trying the conversion by hand:
//   paradox_folder_writer <folder> <trips> <costs> <routes>
#include "support/ParadoxWriter.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 4) {
        std::fputs("Użycie: paradox_folder_writer <folder> <przejazdy> <koszty> <trasy>\n", stderr);
        return 2;
    }
    try {
        kilostan::test::writeParadoxFolder(arguments[0], arguments[1].toInt(), arguments[2].toInt(),
                                           arguments[3].toInt());
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
