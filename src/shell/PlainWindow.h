#pragma once

#include <QDialog>

namespace kilostan::shell {

// A window that exists with its name and caption while its contents are still to come.
class PlainWindow : public QDialog {
    Q_OBJECT
public:
    PlainWindow(const QString& className, const QString& caption, QWidget* parent = nullptr);
};

} // namespace kilostan::shell
