#pragma once

#include <QString>

namespace kilostan::files {

// Libraries the program needs only for some of its work (reading the Paradox tables of an older
// installation, writing XLSX workbooks) come through modules of the program's own, loaded the
// first time that work is done: linked into the program, they and everything they pull in would
// be loaded at every start. A module gives a table of the library's functions through one entry.
struct ModuleTable {
    const void* table = nullptr; // null when the module could not be loaded
    QString failure;             // why, in Polish
};

// The folder of the modules: lib/kilostan beside the folder of the running program, in the build
// tree as in the installed package (/usr/bin, /usr/lib/kilostan).
QString moduleFolder();

// Loads the module (its file name without ".so") from moduleFolder() and calls its entry.
ModuleTable loadModuleTable(const QString& module, const char* entry);

} // namespace kilostan::files
