#include "shell/ProgramIcon.h"

#include "platform/ui/LazyIcon.h"

#include <QDir>

namespace kilostan::shell {

QIcon programIcon() {
    // Read when a window is first given to the desktop, which under the test platform is never.
    return ui::lazyIcon([] {
        // The build renders the one drawing into these pictures, one per size.
        const QDir pictures(QStringLiteral(":/icons"));
        QIcon icon;
        for (const QString& name : pictures.entryList(QDir::Files))
            icon.addFile(pictures.filePath(name));
        return icon;
    });
}

} // namespace kilostan::shell
