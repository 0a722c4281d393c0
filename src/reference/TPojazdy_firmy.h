#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QPushButton;
class QSpinBox;
class QWidget;

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::db {
class Engine;
class Table;
} // namespace kilostan::db
namespace kilostan::bind {
class BoundComboBox;
class BoundLineEdit;
class DataSource;
class DBGrid;
} // namespace kilostan::bind
namespace kilostan::data {
class TParametry1;
}
namespace kilostan::reg {}
namespace kilostan::ui {
struct Context;
class RadioGroup;
} // namespace kilostan::ui

namespace kilostan::ref {

// The number for a new vehicle in the data folder: past every vehicle number still on record, so
// that no deadline, lump sum, driver, trip or cost of another vehicle ever shows under it. Looks
// at NrKol and NrKol_Pojazdu of Pojazdy.db and at NrKol_Pojazdu of the tables that refer to
// vehicles (those that exist).
int nextVehicleNumber(db::Engine& engine, const QString& folder);

// "POJAZDY": the vehicles of the business owner and the employees' cars used in the business.
// It works on the register's vehicle view, so its current vehicle is the program's.
class TPojazdy_firmy : public QDialog {
    Q_OBJECT
public:
    // How the window opens on an empty vehicle list: the register keeps the user here until
    // the first vehicle is entered.
    enum class EmptyList { Modeless, Modal };

    // The table check window comes into being after this one, so it is reached when needed.
    using ParametryAccess = std::function<data::TParametry1&()>;
    TPojazdy_firmy(ui::Context& context, doc::RegisterData& data, ParametryAccess parametry,
                   QWidget* parent = nullptr);

    // Brings the current vehicle up to date (owner from Wlasciciel.DB, current odometer reading
    // from the register's last trip) and shows the window.
    void prepareAndShow(EmptyList whenEmpty = EmptyList::Modeless);
    // "Czyj pojazd" follows Pojazd_Wlasc of the current vehicle; run after every post of the
    // vehicle view, whichever window posted.
    void showOwnership();

    void reject() override;

private:
    void buildWindow();
    QWidget* buildDetails();
    QWidget* buildOdometer();
    QWidget* buildTaxStatus();
    QWidget* buildButtons();
    void connectGrid();
    db::Table& vehicles() const;
    bool choiceIsOwner() const;

    void DodajClick();
    void ZapiszClick();
    void AnulujClick();
    void UsunClick();
    void ZamknijClick();
    void ZapiszStanPoczClick();
    void EdytujStanPoczClick();
    void serviceKmEdited();
    void currentVehicleChanged();

    void saveVehicle();
    bool taxStatusSettled();
    void giveNumberPastOwnRecord();
    bool hasTripsOrCosts();
    void UstawLicznikiPojazdow();
    void fillOwnerFromWlasciciel();
    void copyOdometerFromLastTrip();
    void loadServiceReminders();
    void lockInitialOdometer(bool locked);

    ui::Context& m_context;
    doc::RegisterData& m_data;
    ParametryAccess m_parametry;
    bind::DataSource* m_source = nullptr;
    // Set by "&Dodaj" until the new vehicle is stored or the window is prepared again.
    bool m_adding = false;

    bind::DBGrid* m_grid = nullptr;
    bind::BoundLineEdit* m_rejestracja = nullptr;
    bind::BoundLineEdit* m_poczatkowyStan = nullptr;
    bind::BoundLineEdit* m_stanPoSerwisie = nullptr;
    ui::RadioGroup* m_czyjPojazd = nullptr;
    QSpinBox* m_przedSerwisem = nullptr;
    QSpinBox* m_poSerwisie = nullptr;
    QPushButton* m_zapiszStanPocz = nullptr;
    // Shown only when Pojazdy.db has its odometer columns.
    QList<QWidget*> m_odometerControls;
    bind::BoundComboBox* m_statusPodatkowy = nullptr;
    // Shown only when Pojazdy.db has the columns of the tax rules.
    QWidget* m_taxStatus = nullptr;
};

} // namespace kilostan::ref
