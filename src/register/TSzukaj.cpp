/*
 * Looks for trips and costs by a text or an amount and hands the chosen one on. SzukajClick passes
 * the trimmed text to RecordSearch and moves the records found into FoundRecordsModel, which the
 * grid displays one row a record. PokazClick reads the grid's current row and emits recordChosen
 * with the record behind it; the button, a double click and Return in the grid lead there. The
 * model's list is the only copy of the results, so the row numbers of the grid are also its
 * indexes.
 */
#include "register/TSzukaj.h"

#include "document/RegisterData.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/WindowFit.h"
#include "platform/ui/WindowParts.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kilostan::reg {

namespace {

// The order is shared: kTitles is indexed by these values, and data() treats Km to Gross as one
// run of amounts. A new column needs its title at the same place, a case in cellText, and must
// stay outside that run unless it holds a figure.
enum Column {
    Kind,
    Vehicle,
    Date,
    What,
    Detail,
    Driver,
    Remarks,
    Km,
    Value,
    Vat,
    Gross,
    MatchedIn,
    ColumnCount
};

// Indexed by Column. A title left out would not stop the build; the array's last headings would
// merely be empty.
const QString kTitles[ColumnCount] = {QStringLiteral("Rodzaj"),
                                      QStringLiteral("Pojazd"),
                                      QStringLiteral("Data"),
                                      QStringLiteral("Trasa / rodzaj wydatku"),
                                      QStringLiteral("Cel wyjazdu / nr dokumentu"),
                                      QStringLiteral("Kierowca"),
                                      QStringLiteral("Uwagi"),
                                      QStringLiteral("Km"),
                                      QStringLiteral("Wartość"),
                                      QStringLiteral("VAT"),
                                      QStringLiteral("Brutto"),
                                      QStringLiteral("Znaleziono w")};

// Forms of the counted noun, in the case that "Znaleziono" asks for; text::countText takes its
// wording from them.
const text::NounForms kItems{QStringLiteral("pozycję"), QStringLiteral("pozycje"), QStringLiteral("pozycji")};

// Return on a result opens it, as a double click does, instead of pressing the window's default
// button; Tab leaves the grid for the next control.
class ResultsGrid : public QTableView {
public:
    using QTableView::QTableView;
    // Must be set before the grid receives keys, since calling an empty std::function throws. The
    // TSzukaj constructor sets it right after creating the grid.
    std::function<void()> chosen;

protected:
    // Accepting the event stops it from travelling on to the dialog, where Return would start the
    // search again. With no current row the key takes the ordinary way through QTableView.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
            event->accept();
            chosen();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

} // namespace

// The results as the grid shows them, one row a record.
class FoundRecordsModel : public QAbstractTableModel {
public:
    // The bold heading font is made once here, because headerData is asked for it at each repaint
    // of the headings.
    FoundRecordsModel(const QFont& font, QObject* parent)
        : QAbstractTableModel(parent), m_headingFont(ui::bold(font)) {}

    // The reset tells the view that its old indexes are void, so the current row and the selection
    // are lost. SzukajClick therefore sets the current row after this call, not before it.
    void setRecords(QList<FoundRecord> records) {
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }
    const QList<FoundRecord>& records() const { return m_records; }

    // A valid parent means a cell, and the cells of a flat table have no children, hence 0 for
    // them here and in columnCount.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_records.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
            return QAbstractTableModel::headerData(section, orientation, role);
        // Headed as the program's other grids are.
        switch (role) {
        case Qt::DisplayRole:
            return kTitles[section];
        case Qt::ForegroundRole:
            return ui::kHeadingRed;
        case Qt::FontRole:
            return m_headingFont;
        default:
            return {};
        }
    }

    // The row is checked against the list, as an index may outlive the records it was made for.
    // Roles other than alignment and display get an empty value, which leaves the view to its
    // defaults.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_records.size())
            return {};
        // Relies on the order of Column: Km, Value, Vat and Gross stand next to each other and are
        // set to the right, so that their digits line up.
        const bool amount = index.column() >= Km && index.column() <= Gross;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter | (amount ? Qt::AlignRight : Qt::AlignLeft));
        if (role != Qt::DisplayRole)
            return {};
        return cellText(m_records[index.row()], index.column());
    }

private:
    // Gives the text of one cell. Whatever is not a Trip is called "koszt", so a further FoundKind
    // would need its own name here. A record matched in two places lists both, joined by a comma
    // and a space.
    static QString cellText(const FoundRecord& record, int column) {
        switch (column) {
        case Kind:
            return record.kind == FoundKind::Trip ? QStringLiteral("przejazd") : QStringLiteral("koszt");
        case Vehicle:
            return record.vehicleName;
        case Date:
            return record.date.toString(QStringLiteral("dd.MM.yyyy"));
        case What:
            return record.what;
        case Detail:
            return record.detail;
        case Driver:
            return record.driver;
        case Remarks:
            return record.remarks;
        case Km:
            return text::kilometresFieldText(record.km);
        case Value:
            return text::moneyFieldText(record.value);
        case Vat:
            return text::moneyFieldText(record.vat);
        case Gross:
            return text::moneyFieldText(record.gross);
        case MatchedIn:
            return record.matchedIn.join(QStringLiteral(", "));
        default:
            return {};
        }
    }

    QFont m_headingFont;
    QList<FoundRecord> m_records;
};

// The search is bound to the database of the trips table when the window is created, and keeps
// that name for as long as the window lives.
TSzukaj::TSzukaj(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_search(context.engine, data.TablePrzejazdy().databaseName()) {
    setObjectName(QStringLiteral("TSzukaj"));
    setWindowTitle(QStringLiteral("SZUKAJ PRZEJAZDÓW I KOSZTÓW"));
    ui::resizeWithinScreen(this, {1100, 600});

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("EditSzukaj"));
    m_text->setToolTip(QStringLiteral("Fragment trasy, celu wyjazdu, nazwiska kierowcy, numeru dokumentu, "
                                      "rodzaju wydatku lub uwag, albo kwota lub liczba km, np. 123,45"));
    auto* label = new QLabel(QStringLiteral("Szukany &tekst lub kwota:"), this);
    label->setBuddy(m_text);
    m_szukaj = ui::namedButton(this, "Szukaj", QStringLiteral("&Szukaj"),
                               QStringLiteral("Szukanie we wszystkich pojazdach i okresach"));
    // As the default button it answers Return typed in the text box. The other two buttons have
    // autoDefault off, so the dialog does not make them the default when they take the focus.
    m_szukaj->setDefault(true);
    m_szukaj->setAutoDefault(true);

    auto* grid = new ResultsGrid(this);
    grid->chosen = [this] { PokazClick(); };
    m_grid = grid;
    m_grid->setObjectName(QStringLiteral("GridWyniki"));
    m_grid->setAccessibleName(QStringLiteral("Znalezione przejazdy i koszty"));
    m_grid->setToolTip(QStringLiteral("Dwukrotne kliknięcie lub Enter otwiera ewidencję na tej pozycji"));
    // The model is a child of the grid and is deleted with it. It takes the grid's font so that
    // the bold headings match the cells.
    m_model = new FoundRecordsModel(m_grid->font(), m_grid);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->hide();
    // Six pixels are added to the text's height: a font 16 pixels high gives rows of 22.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    ui::fitColumnsToContents(m_grid);

    m_pokaz = ui::namedButton(this, "Pokaz", QStringLiteral("&Pokaż w ewidencji"),
                              QStringLiteral("Otwarcie ewidencji na pojeździe i miesiącu wybranej pozycji"));
    m_pokaz->setAutoDefault(false);
    auto* zamknij =
        ui::namedButton(this, "Zamknij", QStringLiteral("&Zamknij"), QStringLiteral("Zamknięcie okna"));
    zamknij->setAutoDefault(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(label);
    searchRow->addWidget(m_text, 1);
    searchRow->addWidget(m_szukaj);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pokaz);
    buttons->addWidget(zamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    m_notice = ui::addStatusLine(this);

    connect(m_szukaj, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { SzukajClick(); }); });
    connect(m_pokaz, &QPushButton::clicked, this, &TSzukaj::PokazClick);
    // The signal carries the clicked index, but PokazClick takes no argument and reads the current
    // index instead, which the click has already set.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TSzukaj::PokazClick);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::close);
    ui::closeOnEscape(this, zamknij);
    // Each call places the second control right after the first, so the pairs have to follow the
    // chain from the text box to "Zamknij".
    setTabOrder(m_text, m_szukaj);
    setTabOrder(m_szukaj, m_grid);
    setTabOrder(m_grid, m_pokaz);
    setTabOrder(m_pokaz, zamknij);
    // Nothing can be shown until a search has found something; SzukajClick switches the button
    // after each search it runs.
    m_pokaz->setEnabled(false);
}

TSzukaj::~TSzukaj() = default;

// Refers to the model's own list, whose contents the next search replaces. A caller that needs the
// records for longer has to copy them.
const QList<FoundRecord>& TSzukaj::results() const {
    return m_model->records();
}

// An empty or blank text is refused before the search, and the earlier results stay in the grid.
void TSzukaj::SzukajClick() {
    const QString searched = m_text->text().trimmed();
    if (searched.isEmpty()) {
        m_context.prompter.information(QStringLiteral("Wpisz szukany tekst lub kwotę."));
        m_text->setFocus();
        return;
    }
    QList<FoundRecord> found;
    {
        // The inner block ends the busy cursor as soon as the search is over, also when it throws.
        const ui::BusyCursor busy;
        found = m_search.find(searched);
    }
    m_model->setRecords(std::move(found));
    // Counted in the model, because the local list has been moved from.
    const qsizetype count = m_model->records().size();
    m_pokaz->setEnabled(count > 0);
    if (count == 0) {
        m_notice->setText(
            QStringLiteral("Nie znaleziono przejazdów ani kosztów zawierających \"%1\".").arg(searched));
        m_text->setFocus();
        // With the whole text selected, the next typing replaces it.
        m_text->selectAll();
        return;
    }
    m_notice->setText(QStringLiteral("Znaleziono %1.").arg(text::countText(count, kItems)));
    // The first result becomes current and the grid takes the focus, so Return opens it at once
    // and the arrows move on from there.
    m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->setFocus();
}

// Does nothing without a current row, as before the first search or after one that found nothing.
// The signal passes a reference into the model's list, so a receiver that keeps the record must
// copy it.
void TSzukaj::PokazClick() {
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || current.row() >= m_model->records().size())
        return;
    emit recordChosen(m_model->records().at(current.row()));
}

} // namespace kilostan::reg
