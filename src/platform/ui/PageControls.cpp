/*
 * Fills a page's grid layout with labelled edits, date pickers, button rows, record grids and
 * totals. The fields that need a caption go through one private step, which puts a label in the
 * given column and the control right after it, so such a pair takes two columns. Bound edits and
 * record grids share the data source given at construction, while plain edits and totals are left
 * for the caller to fill. Widgets are made as children of the page, so Qt frees them with it and
 * the returned pointers are not for the caller to delete.
 */
#include "platform/ui/PageControls.h"

#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/WindowParts.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kilostan::ui {

// Frame and read-only state change together, so the look tells the user whether the box takes
// typing.
void setTyping(QLineEdit* edit, bool typing) {
    edit->setReadOnly(!typing);
    edit->setFrame(typing);
}

// Making the grid layout with the page as parent installs it there, so the page must not have a
// layout of its own yet.
PageBuilder::PageBuilder(QWidget* page, bind::DataSource* source)
    : m_page(page), m_source(source), m_layout(new QGridLayout(page)) {}

// Places text and control as neighbours: column 2 puts the label in 2 and the control in 3. The
// label is remembered for lastLabel(), which therefore changes with each labelled control but not
// with buttons, groups, grids or totals.
QLabel* PageBuilder::label(const QString& text, QWidget* buddy, int row, int column) {
    m_lastLabel = new QLabel(text, m_page);
    m_lastLabel->setFont(bold(m_lastLabel->font()));
    // As buddy, the control takes the focus when the user presses the label's & shortcut.
    m_lastLabel->setBuddy(buddy);
    m_layout->addWidget(m_lastLabel, row, column);
    m_layout->addWidget(buddy, row, column + 1);
    return m_lastLabel;
}

QDateEdit* PageBuilder::datePicker(const char* name, const QString& text, int row, int column) {
    auto* picker = new QDateEdit(m_page);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    label(text, picker, row, column);
    return picker;
}

bind::BoundLineEdit* PageBuilder::edit(const char* name, const QString& field, const QString& text, int row,
                                       int column) {
    auto* box = new bind::BoundLineEdit(m_page);
    box->setObjectName(QString::fromLatin1(name));
    box->bind(m_source, field);
    label(text, box, row, column);
    return box;
}

QLineEdit* PageBuilder::plainEdit(const char* name, const QString& text, int row, int column) {
    auto* box = new QLineEdit(m_page);
    box->setObjectName(QString::fromLatin1(name));
    // Starts read-only, since no data source stands behind it; setTyping() can open it later.
    box->setReadOnly(true);
    label(text, box, row, column);
    return box;
}

QPushButton* PageBuilder::button(const char* name, const QString& caption, const QString& hint, int row,
                                 int column) {
    QPushButton* b = ui::namedButton(m_page, name, caption, hint);
    // Spans two columns, the width of a label with its control, so buttons line up with the edits
    // above and below.
    m_layout->addWidget(b, row, column, 1, 2);
    return b;
}

RadioGroup* PageBuilder::radioGroup(const char* name, const QString& title, const QStringList& items, int row,
                                    int column, int rowSpan) {
    auto* group = new RadioGroup(name, title, items, m_page);
    m_layout->addWidget(group, row, column, rowSpan, 2);
    return group;
}

// Each pair in columns is a field name and its heading, in display order. The grid spans columns 0
// to 3, the room of two labelled controls side by side.
bind::DBGrid* PageBuilder::grid(const char* name, const QString& accessibleName,
                                const QList<QPair<QString, QString>>& columns, int row) {
    auto* grid = new bind::DBGrid(m_page);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setAccessibleName(accessibleName);
    grid->setDataSource(m_source);
    QList<bind::GridColumn> list;
    for (const auto& [field, title] : columns)
        list << titledColumn(field, title);
    grid->setColumns(list);
    m_layout->addWidget(grid, row, 0, 1, 4);
    // The grid's row takes the spare height when the page grows, so rows without a stretch of
    // their own stay compact.
    m_layout->setRowStretch(row, 1);
    // Room for a few records however small the window is made.
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() +
                           4 * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
    return grid;
}

// The four-column row holds a layout of its own, so its buttons get their own widths instead of
// following the grid's columns. Fill it from left to right with rowButton().
QHBoxLayout* PageBuilder::buttonRow(int row) {
    auto* buttons = new QHBoxLayout;
    m_layout->addLayout(buttons, row, 0, 1, 4);
    return buttons;
}

QPushButton* PageBuilder::rowButton(QHBoxLayout* row, const char* name, const QString& caption,
                                    const QString& hint) {
    QPushButton* b = ui::namedButton(m_page, name, caption, hint);
    row->addWidget(b);
    return b;
}

QTableWidget* PageBuilder::totals(const char* name, const QStringList& headings, int row, int column) {
    auto* table = new QTableWidget(3, static_cast<int>(headings.size()), m_page);
    table->setObjectName(QString::fromLatin1(name));
    // The table has no label beside it, so its headings joined by spaces serve as the name a
    // screen reader speaks.
    table->setAccessibleName(headings.join(QLatin1Char(' ')));
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setFont(bold(table->font()));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A new table has no items and item() would give null; filling each cell lets callers set
    // texts straight away.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < headings.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Row heights are measured after the bold font is set, because the fixed height below is
    // worked out from them.
    table->resizeRowsToContents();
    // With scroll bars off, rows beyond this height would be out of reach. A heading of 26 pixels
    // and rows of 24 give 26 + 3 * 24 + 4 = 102, the last 4 leaving room for the frame.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + 3 * table->rowHeight(0) + 4);
    m_layout->addWidget(table, row, column);
    return table;
}

// Stacks three empty bold labels in a single cell of column 0 and returns them in the order of
// their names, top to bottom.
std::tuple<QLabel*, QLabel*, QLabel*> PageBuilder::totalLabels(const char* first, const char* second,
                                                               const char* third, int row) {
    auto* column = new QVBoxLayout;
    QList<QLabel*> labels;
    for (const char* name : {first, second, third}) {
        auto* l = new QLabel(m_page);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(bold(l->font()));
        column->addWidget(l);
        labels << l;
    }
    m_layout->addLayout(column, row, 0);
    return {labels[0], labels[1], labels[2]};
}

} // namespace kilostan::ui
