/*
 * Finds a module's shared object relative to the running executable, resolves one named entry in
 * it and calls that for a function table. Failure comes back as text beside a null table, not as
 * an exception.
 */
#include "platform/files/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kilostan::files {

namespace {

QString programFolder() {
    // The tools and tests that run without an application object still know their own file.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QString moduleFolder() {
    return QDir::cleanPath(programFolder() + QStringLiteral("/../lib/kilostan"));
}

ModuleTable loadModuleTable(const QString& module, const char* entry) {
    // Destroying a QLibrary does not unload the library, so the returned table stays valid after
    // this local object is gone.
    QLibrary library(QDir(moduleFolder()).filePath(module + QStringLiteral(".so")));
    using Entry = const void* (*)();
    if (const auto call = reinterpret_cast<Entry>(library.resolve(entry)))
        return {call(), {}};
    return {nullptr,
            QStringLiteral("nie można wczytać modułu programu %1 (%2); zainstaluj program KILOSTAN ponownie")
                .arg(QDir::toNativeSeparators(library.fileName()), library.errorString())};
}

} // namespace kilostan::files
