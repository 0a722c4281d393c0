#pragma once

#include <QDialog>

class QLineEdit;
class QTreeWidget;

namespace kilostan::ui {
struct Context;
}

namespace kilostan::shell {

// "Firma" of the System menu: the businesses registered in the alias file, the one worked on
// marked, a new business made with its own alias and data folder, and the choice of the one to
// work on next.
class BusinessWindow : public QDialog {
    Q_OBJECT
public:
    // current: the alias of the business the program works on; programFolder: the program's own
    // folder, which the alias tool needs.
    BusinessWindow(ui::Context& context, QString current, QString programFolder, QWidget* parent = nullptr);

    // Reads the alias file again; the business worked on is chosen in the list.
    void fillList();
    // "Przełącz": the business chosen in the list.
    void PrzelaczClick();
    // "Utwórz": a new business from the two boxes, checked first; offered to switch to at once.
    void UtworzClick();

signals:
    // The user wants to work on another business; the window has closed.
    void businessChosen(const QString& alias);

private:
    void proposeFolder();

    ui::Context& m_context;
    QString m_current;
    QString m_programFolder;
    QTreeWidget* m_lista = nullptr;
    QLineEdit* m_alias = nullptr;
    QLineEdit* m_folder = nullptr;
    bool m_folderTyped = false;
};

} // namespace kilostan::shell
