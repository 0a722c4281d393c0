#pragma once

#include <QDate>
#include <QString>
#include <functional>

class QDialog;

namespace kilostan::db {
class Engine;
}

namespace kilostan::ui {

class Prompter;
class HelpViewer;

// What every window is given when the program builds it: the engine, the message boxes, the
// help, the drive the data folder hangs from, the data folder of the business worked on, today's
// date and the way modal windows are shown. Tests build their own in a temporary folder, with a scripted
// prompter, a fixed day and modal windows that do not block.
struct Context {
    db::Engine& engine;
    Prompter& prompter;
    HelpViewer& help;
    QString drivePrefix;
    // Where the tables opened by path lie: the data folder on the drive for the program's own
    // alias, the alias's folder for any other business.
    QString dataFolder;
    std::function<QDate()> today;
    std::function<void(QDialog&)> showModal;
};

} // namespace kilostan::ui
