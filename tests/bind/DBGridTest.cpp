/*
 * Drives a DBGrid on live tables and checks what its model shows, which record is current and what
 * reaches storage. A data source sits between table and grid: records and cursor moves travel from
 * the table to the cells, while clicks, keys and cell edits travel back. The tests share the
 * vehicles table, its source and a scripted prompter from the base fixture, and add a trips table
 * with its own source. Rows are read through the grid's model instead of from pixels, so the
 * expected values are the texts, brushes and flags the view would draw.
 */
#include "BindFixture.h"

#include "platform/bind/DBGrid.h"
#include "platform/bind/GridModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>

using namespace kilostan;
using bind::DBGrid;
using bind::GridColumn;
using db::TableState;

namespace {

class DBGridTest : public test::BindTest {
protected:
    // Declared before the source and the grid, so it is destroyed after both of them; they refer
    // to it by plain pointer.
    std::unique_ptr<db::Table> trips;
    bind::DataSource tripSource;
    DBGrid grid;

    // The base set-up comes first because opening the table relies on what it prepares. The column
    // order set here fixes the indexes used below: 0 is the date, 1 the route and 2 the
    // kilometres. The grid is shown so that selection, keys and editors work as in a real window.
    void SetUp() override {
        BindTest::SetUp();
        trips = open("Przejazdy");
        tripSource.setPrompter(&prompter);
        tripSource.setTable(trips.get());
        grid.setDataSource(&tripSource);
        grid.setColumns({{"Data", "Data"}, {"Trasa", "Trasa"}, {"Kilometry", "Km"}});
        grid.resize(400, 300);
        grid.show();
    }

    // The vehicle is the number stored in the linking field; the master link test counts on the
    // first added vehicle being 1 and the second 2.
    struct Trip {
        int vehicle;
        QDate date;
        QString route;
        int km;
    };

    // Posts every trip separately and then returns to the first record, so a test starts with row
    // 0 current however many trips it adds.
    void addTrips(const QList<Trip>& list) {
        for (const Trip& trip : list) {
            trips->append();
            trips->setValue("NrKol_Pojazdu", trip.vehicle);
            trips->setValue("Data", trip.date);
            trips->setValue("Trasa", trip.route);
            trips->setValue("Kilometry", trip.km);
            trips->post();
        }
        trips->first();
    }

    // Reads the display role, so the result is the formatted text of the cells, from top to
    // bottom; a closed table gives an empty list.
    QStringList column(int c) const {
        QStringList shown;
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            shown << grid.model()->index(row, c).data().toString();
        return shown;
    }

    // Gives -1 both when no row is selected and when several are, so a comparison with a row
    // number also proves that the selection is a single row. Only rows selected across their full
    // width count.
    int selectedRow() const {
        const QModelIndexList rows = grid.selectionModel()->selectedRows();
        return rows.size() == 1 ? rows[0].row() : -1;
    }
};

TEST_F(DBGridTest, RowsAreTheViewsRecordsInItsOrderThroughLinkAndFilter) {
    addVehicles({{"Fiat", 900, true}, {"Opel", 1600, true}});
    addTrips({{1, {2005, 1, 20}, "Kraków", 300},
              {2, {2005, 1, 5}, "Opole", 90},
              {1, {2005, 1, 3}, "Tarnów", 80},
              {1, {2005, 1, 9}, "Bochnia", 40}});
    // The index orders each vehicle's trips by date: vehicle 1 shows 3, 9 and 20 January although
    // they were added as 20, 3 and 9. The trip of vehicle 2 is left out.
    trips->setMaster(vehicles.get(), "NrKol_Pojazdu", "NrKol_Pojazdu_DataInd");
    EXPECT_EQ(column(1), QStringList({"Tarnów", "Bochnia", "Kraków"}));
    EXPECT_EQ(column(0)[0], "03.01.2005");

    // Only the master moves here; the grid has to pick up the new set of trips without being told.
    vehicles->next();
    EXPECT_EQ(column(1), QStringList({"Opole"}));

    vehicles->first();
    // The limit is inclusive: of 80, 40 and 300 km the filter keeps 80 and 300. It works on top of
    // the master link, so Opole with its 90 km stays hidden.
    trips->setFilterFunction([](db::Table& t) { return t.field("Kilometry").asInteger() >= 80; });
    trips->setFiltered(true);
    EXPECT_EQ(column(1), QStringList({"Tarnów", "Kraków"}));

    trips->close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(DBGridTest, SelectionAndCurrentRecordFollowEachOther) {
    addTrips({{1, {2005, 1, 3}, "A", 1}, {1, {2005, 1, 4}, "B", 2}, {1, {2005, 1, 5}, "C", 3}});
    EXPECT_EQ(selectedRow(), 0);

    // First direction: the table moves, and both the current index and the selection must follow.
    trips->last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(selectedRow(), 2);

    grid.setCurrentIndex(grid.model()->index(0, 1)); // as a click does
    EXPECT_EQ(trips->currentRow(), 0);
    EXPECT_EQ(selectedRow(), 0);

    int rowWhenTold = -1;
    // The slot notes the table's row at the moment of the signal. Starting from -1 tells a signal
    // that was not sent from one sent too early, which would give 0.
    QObject::connect(&grid, &DBGrid::keyPressed, [&] { rowWhenTold = trips->currentRow(); });
    test::pressKey(&grid, Qt::Key_Down);
    EXPECT_EQ(trips->currentRow(), 1);
    EXPECT_EQ(rowWhenTold, 1) << "a window's key handler reads the record the key moved to";
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(selectedRow(), grid.currentIndex().row());
}

TEST_F(DBGridTest, CellsTakeTheirColumnsLookAndTheWindowsRowColours) {
    // The three vehicles cover the three states of the flag: false, true and null.
    addVehicles({{"Fiat", 900, false}, {"Opel", 1600, true}, {"Syrena", 700, QVariant()}});
    bind::DataSource& vehicleSource = source;
    GridColumn number{"NrKol_Pojazdu", "Nr", 25};
    number.color = QColor(211, 211, 211);
    number.alignment = Qt::AlignRight | Qt::AlignVCenter;
    GridColumn name{"Nazwa_Poj", "Dane"};
    name.bold = true;
    name.titleColor = QColor(128, 0, 0);
    name.titleBold = true;
    grid.setDataSource(&vehicleSource);
    grid.setColumns({number, name});
    // The hook reads the row it is asked about with rowValue, not the current record, since cells
    // of all rows are painted while the cursor stays put. For null it leaves the style untouched,
    // and the model then returns no foreground at all.
    grid.setCellStyleHook([](const db::Table& t, int row, const GridColumn&, bind::CellStyle& style) {
        const QVariant used = t.rowValue(row, t.fieldIndex("Uzywany"));
        if (!used.isNull())
            style.foreground = used.toBool() ? QColor(0, 0, 0) : QColor(255, 0, 0);
    });

    auto* model = grid.model();
    auto foreground = [model](int row) { return model->index(row, 1).data(Qt::ForegroundRole); };
    EXPECT_EQ(foreground(0).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(foreground(1).value<QBrush>().color(), QColor(0, 0, 0));
    EXPECT_FALSE(foreground(2).isValid()) << "an empty Uzywany leaves the colour as it was";

    // The grey belongs to the first column alone; its neighbour in the same row must report no
    // background, so the view's default applies.
    EXPECT_EQ(model->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(211, 211, 211));
    EXPECT_FALSE(model->index(1, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(model->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model->index(1, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Dane");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(128, 0, 0));
    EXPECT_GE(grid.columnWidth(0), 25) << "the window's width is the column's least";

    // The record is changed but not posted, so the new colour must come from the pending value:
    // red for false turns black for true.
    vehicles->moveTo(0);
    vehicles->edit();
    vehicles->setValue("Uzywany", true);
    EXPECT_EQ(foreground(0).value<QBrush>().color(), QColor(0, 0, 0)) << "a changed record is drawn again";
}

TEST_F(DBGridTest, EditedCellIsStoredWhenMovingToAnotherRow) {
    addTrips({{1, {2005, 1, 3}, "A", 1}, {1, {2005, 1, 4}, "B", 2}});
    const QModelIndex km = grid.model()->index(0, 2);
    grid.setCurrentIndex(km);
    grid.edit(km);
    // The view creates its cell editor as a child of the viewport. A null result means that
    // editing did not start, and the test must stop before using the pointer.
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("120");
    test::pressKey(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor hands its text over once the key is handled
    // Committing the editor puts 120 into the record being edited but does not post it; the table
    // stays in the Edit state until the row is left.
    EXPECT_EQ(trips->state(), TableState::Edit);
    EXPECT_EQ(trips->value("Kilometry"), 120);

    grid.setCurrentIndex(grid.model()->index(1, 2));
    EXPECT_EQ(trips->state(), TableState::Browse);
    EXPECT_EQ(trips->currentRow(), 1);
    // A second table object is opened so that the value is not read back from the record buffer of
    // the first.
    auto fresh = open("Przejazdy");
    EXPECT_EQ(fresh->value("Kilometry"), 120);
}

TEST_F(DBGridTest, CellValueTheFieldCannotTakeIsReportedAndChangesNothing) {
    addTrips({{1, {2005, 1, 3}, "A", 1}});
    // The text is no number, so setData returns false, the prompter gets exactly one error
    // message, and the old value 1 remains.
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 2), "dużo"));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].kind, ui::ScriptedPrompter::Kind::StandardError);
    EXPECT_EQ(trips->value("Kilometry"), 1);
}

TEST_F(DBGridTest, NothingIsEditableInAReadOnlyGridColumnOrMissingField) {
    addTrips({{1, {2005, 1, 3}, "A", 1}});
    GridColumn fixed{"Trasa"};
    fixed.readOnly = true;
    // One column for each case: an autoincrement field, a column marked read-only, a field the
    // table does not have, and an ordinary field that may be edited.
    grid.setColumns({{"NrKol"}, fixed, {"BrakPola", "Brak"}, {"Kilometry"}});
    auto editable = [this](int c) { return bool(grid.model()->index(0, c).flags() & Qt::ItemIsEditable); };
    EXPECT_FALSE(editable(0)) << "autoincrement";
    EXPECT_FALSE(editable(1));
    EXPECT_FALSE(editable(2));
    EXPECT_TRUE(editable(3));
    // A missing field gives empty cells under its own title instead of an error.
    EXPECT_EQ(grid.model()->index(0, 2).data().toString(), "");
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "Brak");

    // The switch for the whole grid overrides the one column that was editable. setData has to
    // refuse too, not just the flags, and must not put the table into the Edit state.
    grid.setReadOnly(true);
    EXPECT_FALSE(editable(3));
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 3), "5"));
    EXPECT_EQ(trips->state(), TableState::Browse);
}

// Booleans read "Tak" and "Nie"; each column is wide enough for its title and its longest cell,
// also after the window has grown.
TEST_F(DBGridTest, BooleansReadTakNieAndColumnsFitTheirTitlesAndCells) {
    addVehicles({{"WE5555K Fiat 126p", 650, true}, {"Opel", 1600, false}});
    DBGrid vehicleGrid;
    vehicleGrid.setDataSource(&source);
    vehicleGrid.setColumns({{"Nazwa_Poj", "Dane pojazdu", 20}, {"Uzywany", "Używany", 10}});
    vehicleGrid.show();
    QAbstractItemModel& model = *vehicleGrid.model();
    EXPECT_EQ(model.index(0, 1).data().toString(), "Tak");
    EXPECT_EQ(model.index(1, 1).data().toString(), "Nie");
    // Events are processed after each resize so that the widths are measured once the layout has
    // settled.
    for (const QSize size : {QSize(200, 200), QSize(900, 400)}) {
        vehicleGrid.resize(size);
        QApplication::processEvents();
        // In the first column the cell text is the longest, so it is measured in the grid's font;
        // in the second the title is longer than "Tak" or "Nie", so the header's font counts.
        EXPECT_GE(vehicleGrid.columnWidth(0),
                  vehicleGrid.fontMetrics().horizontalAdvance("WE5555K Fiat 126p"));
        EXPECT_GE(vehicleGrid.columnWidth(1),
                  vehicleGrid.horizontalHeader()->fontMetrics().horizontalAdvance("Używany"));
    }
}

// On a dark palette a row colour meant for the light grid (black for a vehicle in use) gives way to
// the palette's own text colour; a colour that stands out stays.
TEST_F(DBGridTest, RowColoursStayReadableOnADarkPalette) {
    addVehicles({{"Fiat", 900, false}, {"Opel", 1600, true}});
    // Starts from the grid's own palette and replaces four roles, leaving the others as they were.
    QPalette dark = grid.palette();
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    grid.setPalette(dark);
    grid.setDataSource(&source);
    grid.setColumns({{"Nazwa_Poj", "Dane"}});
    grid.setCellStyleHook([](const db::Table& t, int row, const GridColumn&, bind::CellStyle& style) {
        style.foreground =
            t.rowValue(row, t.fieldIndex("Uzywany")).toBool() ? QColor(0, 0, 0) : QColor(255, 0, 0);
    });
    const auto foreground = [this](int row) {
        return grid.model()->index(row, 0).data(Qt::ForegroundRole).value<QBrush>().color();
    };
    // Row 0 keeps its red. Row 1 asks for black on a base of 35, 35, 35 and gets the palette's
    // text colour, 235, 235, 235.
    EXPECT_EQ(foreground(0), QColor(255, 0, 0));
    EXPECT_EQ(foreground(1), QColor(235, 235, 235));
}

} // namespace
