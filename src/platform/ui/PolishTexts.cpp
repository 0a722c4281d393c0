/*
 * Loads Qt's own Polish texts from its translations folder and installs them only if loading
 * succeeds; the application owns the translator, which must outlive its use.
 */
#include "platform/ui/PolishTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kilostan::ui {

void usePolishToolkitTexts(QCoreApplication& application) {
    auto* texts = new QTranslator(&application);
    if (texts->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(texts);
}

} // namespace kilostan::ui
