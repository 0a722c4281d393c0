/*
 * Decides whether the program may go on with the data folder, converting Paradox tables on the way
 * if the user agrees. The order is fixed: finish a conversion cut short, look for Paradox tables,
 * check that they can be converted, ask, convert. True means that no such tables were found or
 * that the conversion ran through; each false follows a message. A DbError from whichever step is
 * reported in one place at the end.
 */
#include "shell/ParadoxOffer.h"

#include "data/paradox/ParadoxImport.h"
#include "platform/db/DbError.h"
#include "platform/ui/Context.h"
#include "platform/ui/Prompter.h"

#include <QDir>

namespace kilostan::shell {

namespace {

const QString kUnchanged = QStringLiteral("Dane pozostały bez zmian. Program nie otwiera tablic w formacie "
                                          "Paradox i kończy pracę.");

QString offerText(const QString& folder, const QString& archive, const data::ParadoxFolderCheck& check) {
    return QStringLiteral("Folder danych %1 zawiera tablice w dawnym formacie Paradox:\n\n%2\n\n"
                          "Program przeniesie wszystkie te tablice do swojego formatu. Nowe tablice "
                          "powstaną obok folderu i zastąpią go dopiero wtedy, gdy każda zostanie "
                          "przeniesiona w całości; jeśli coś się nie uda, folder pozostanie taki, jaki był. "
                          "Oryginalne pliki zostaną zachowane bez zmian w folderze %3.\n\n"
                          "Czy przenieść dane teraz?")
        .arg(QDir::toNativeSeparators(folder), check.describe().join(QLatin1Char('\n')),
             QDir::toNativeSeparators(archive));
}

} // namespace

bool offerParadoxConversion(ui::Context& context) {
    const QString folder = context.dataFolder;
    try {
        // Comes before the look at the folder, so that the test below sees the folder after an
        // earlier conversion has been dealt with.
        data::finishInterruptedConversion(folder);
        if (!data::holdsParadoxTables(folder))
            return true;
        const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
        // Asked before the question, so that the user is not offered a conversion the check has
        // already ruled out.
        if (!check.convertible()) {
            context.prompter.information(
                QStringLiteral("Folder danych %1 zawiera tablice w dawnym formacie Paradox, których nie "
                               "można przenieść:\n\n%2\n\n%3")
                    .arg(QDir::toNativeSeparators(folder), check.describe().join(QLatin1Char('\n')),
                         kUnchanged),
                QStringLiteral("Błąd"));
            return false;
        }
        // Worked out once, before the question: the folder the user reads about is then the very
        // one handed to the conversion and named in the closing message.
        const QString archive =
            data::paradoxArchiveFolder(data::paradoxArchiveRoot(context.drivePrefix), context.today());
        if (!context.prompter.question(offerText(folder, archive, check), QStringLiteral("WYBIERZ"))) {
            context.prompter.information(kUnchanged);
            return false;
        }
        data::convertParadoxFolder(folder, archive);
        context.prompter.information(
            QStringLiteral("Dane zostały przeniesione do formatu programu. Oryginalne "
                           "pliki Paradox są w folderze %1.")
                .arg(QDir::toNativeSeparators(archive)));
        return true;
    } catch (const db::DbError& error) {
        context.prompter.information(error.message() + QStringLiteral("\n\n") + kUnchanged,
                                     QStringLiteral("Błąd"));
        return false;
    }
}

} // namespace kilostan::shell
