#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

namespace kilostan::files {

// A system library opened the first time the program needs it rather than as it starts: the
// Paradox and spreadsheet libraries bring many more along, which a start that uses neither need
// not load. The program depends on the library all the same; it only opens it later.
class SystemLibrary {
public:
    // name and version as its file is named: "px", 0 for libpx.so.0.
    SystemLibrary(const QString& name, int version) : m_library(name, version) {}

    // A function of the library by its name (its type taken from the library's header); none
    // when the library or the function is missing, which problem() then says.
    template <class Function> Function function(const char* name) {
        const QFunctionPointer found = m_library.resolve(name);
        if (!found)
            m_missing << QString::fromLatin1(name);
        return reinterpret_cast<Function>(found);
    }
    // Empty when every function asked for was found; otherwise what is missing.
    QString problem() const {
        return m_missing.isEmpty() ? QString()
                                   : QStringLiteral("%1 (%2)").arg(m_library.errorString(),
                                                                   m_missing.join(QStringLiteral(", ")));
    }

private:
    QLibrary m_library;
    QStringList m_missing;
};

} // namespace kilostan::files

// Inside a struct holding a SystemLibrary named library: a member named and typed as the library's
// function, found by its name.
#define KILOSTAN_LIBRARY_FUNCTION(name) decltype(&::name) name = library.function<decltype(&::name)>(#name)
