#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <tuple>

class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kilostan::bind {
class BoundLineEdit;
class DataSource;
class DBGrid;
} // namespace kilostan::bind

namespace kilostan::ui {

class RadioGroup;

// An edit that takes typing (raised) or only shows its value (flat and read-only).
void setTyping(QLineEdit* edit, bool typing);

// Lays out the labelled controls of a page on a grid: a label in one column and its
// control in the next, bound edits on the page's data source.
class PageBuilder {
public:
    PageBuilder(QWidget* page, bind::DataSource* source);

    QDateEdit* datePicker(const char* name, const QString& label, int row, int column);
    bind::BoundLineEdit* edit(const char* name, const QString& field, const QString& label, int row,
                              int column);
    QLineEdit* plainEdit(const char* name, const QString& label, int row, int column);
    QPushButton* button(const char* name, const QString& caption, const QString& hint, int row, int column);
    // rowSpan: the rows of edits beside it, so a tall group leaves no gaps between them.
    RadioGroup* radioGroup(const char* name, const QString& title, const QStringList& items, int row,
                           int column, int rowSpan = 1);
    bind::DBGrid* grid(const char* name, const QString& accessibleName,
                       const QList<QPair<QString, QString>>& columns, int row);
    QHBoxLayout* buttonRow(int row);
    QPushButton* rowButton(QHBoxLayout* row, const char* name, const QString& caption,
                           const QString& hint = {});
    // A small bold grid of totals: three rows under the given headings.
    QTableWidget* totals(const char* name, const QStringList& headings, int row, int column);
    std::tuple<QLabel*, QLabel*, QLabel*> totalLabels(const char* first, const char* second,
                                                      const char* third, int row);
    // The label of the control added last.
    QLabel* lastLabel() const { return m_lastLabel; }

private:
    QLabel* label(const QString& text, QWidget* buddy, int row, int column);

    QWidget* m_page;
    bind::DataSource* m_source;
    QGridLayout* m_layout;
    QLabel* m_lastLabel = nullptr;
};

} // namespace kilostan::ui
