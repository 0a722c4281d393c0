#pragma once

#include <QMainWindow>

namespace kilostan::shell {

// The main window of the program.
class TMeniProgramu : public QMainWindow {
    Q_OBJECT
public:
    explicit TMeniProgramu(QWidget* parent = nullptr);
};

} // namespace kilostan::shell
