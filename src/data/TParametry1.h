#pragma once

#include "data/ParametryFlags.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QPushButton;
class QFrame;

namespace kilostan::db {
class Table;
}
namespace kilostan::bind {
class BoundCheckBox;
class DataSource;
} // namespace kilostan::bind
namespace kilostan::ui {
struct Context;
}

namespace kilostan::data {

struct TableInfo;

// The tables the table steps open, create and flag; the register's data owns them.
struct ParametryTables {
    db::Table& parametry;
    db::Table& kierowcy;
    db::Table& wlasciciel;
};

// The window "PARAMETRY": the table check and the steps that bring a data folder to the
// current layout, each runnable from its button and from the start-up sequence.
class TParametry1 : public QDialog {
    Q_OBJECT
public:
    // closeView closes the program's open view of a table ("Przejazdy.db", "Terminy.db"...)
    // before its file is altered.
    TParametry1(ui::Context& context, ParametryTables tables,
                std::function<void(const QString& fileName)> closeView, QWidget* parent = nullptr);
    ~TParametry1() override;

    const TableFlags& flags() const { return m_flags; }
    db::Table& TableParametry() { return m_tables.parametry; }
    db::Table& TableKierowcy() { return m_tables.kierowcy; }
    db::Table& TableWlasciciel() { return m_tables.wlasciciel; }

    void SprawdzTablice();
    void UtworzTabliceParametryClick();
    void RozszerzTablicePrzejazdyClick();
    void RozszerzTabliceKosztyClick();
    void RozszerzTablicePojazdyClick();
    void UtworzTabliceKierowcyClick();
    void UtworzTabliceWlascicielClick();
    void RozszerzTabliceTerminyClick();
    // Adds the columns of the tax rules in force today to every table that lacks them, once the
    // table holds the columns of its own extension step; run at every start.
    void addLawColumns();

protected:
    // Polished as it first shows: the framed flags take their frames.
    bool event(QEvent* event) override;

private:
    struct Extension;
    struct Creation;

    void buildWindow();
    QString folder() const;
    void openParametry();
    void setParametryFlags(const QStringList& fields);
    void PowiazZnacznikiParametrow();
    void extend(const Extension& step);
    void create(const Creation& step);
    void addLawColumnsTo(const TableInfo& table);

    ui::Context& m_context;
    std::function<void(const QString&)> m_closeView;
    QList<QCheckBox*> m_framedFlags;
    TableFlags m_flags;
    ParametryTables m_tables;
    db::Table* m_parametry;
    bind::DataSource* m_parametrySource = nullptr;

    QPushButton* m_utworzParametry = nullptr;
    QPushButton* m_rozszerzPrzejazdy = nullptr;
    QPushButton* m_rozszerzKoszty = nullptr;
    QPushButton* m_rozszerzPojazdy = nullptr;
    QPushButton* m_utworzKierowcy = nullptr;
    QPushButton* m_utworzWlasciciel = nullptr;
    QPushButton* m_rozszerzTerminy = nullptr;
    QFrame* m_checkPanel = nullptr;
    bind::BoundCheckBox* m_checkParametry = nullptr;
    bind::BoundCheckBox* m_checkPrzejazdy = nullptr;
    bind::BoundCheckBox* m_checkKoszty = nullptr;
    bind::BoundCheckBox* m_checkPojazdy = nullptr;
    bind::BoundCheckBox* m_checkKierowcy = nullptr;
    bind::BoundCheckBox* m_checkWlasciciel = nullptr;
    bind::BoundCheckBox* m_checkTerminy = nullptr;
};

} // namespace kilostan::data
