#include "register/Ewid_pojazdy.h"

#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/WheelToArrows.h"
#include "shell/Routines.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kilostan::reg {
namespace {

QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QComboBox* boldSelector(QWidget* parent, const char* name, bool editable) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

} // namespace

TEwidencja_przejazdow::TEwidencja_przejazdow(ui::Context& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("TEwidencja_przejazdow"));
    setWindowTitle(QStringLiteral("EWIDENCJA PRZEBIEGU POJAZDU "));
    resize(963, 765);
    const char* files[] = {"Koszty.db", "Okresy.db", "Przejazdy.db", "Stawki.db",
                           "Wydatki.db", "Trasy.db", "Pojazdy.db", "Cel_Wyj.db"};
    auto owned = ownedViews();
    for (std::size_t i = 0; i < owned.size(); ++i) {
        *owned[i] = std::make_unique<db::Table>(context.engine);
        (*owned[i])->setDatabaseName(QStringLiteral("dane_kil"));
        (*owned[i])->setTableName(QString::fromLatin1(files[i]));
    }
    m_przejazdy->setMaster(m_pojazdy.get(), QStringLiteral("NrKol_Pojazdu"), QStringLiteral("NrKol_Pojazdu_DataInd"));
    m_koszty->setMaster(m_pojazdy.get(), QStringLiteral("NrKol_Pojazdu"), QStringLiteral("NrKol_Pojazdu_DataInd"));
    buildWindow();
    // Every wheel turn anywhere in the program becomes an arrow key, so turning it over the
    // vehicle grid moves and activates one vehicle per notch.
    ui::installWheelToArrows(*qApp, this);
}

TEwidencja_przejazdow::~TEwidencja_przejazdow() = default;

void TEwidencja_przejazdow::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    m_comboBoxRok = boldSelector(this, "ComboBoxRok", true);
    m_comboBoxMiesiac = boldSelector(this, "ComboBoxMiesiac", false);
    m_comboBoxMiesiac->setMaxVisibleItems(12);
    m_comboBoxMiesiac->addItem(shell::kWszystko);
    auto* rokLabel = new QLabel(QStringLiteral("&Rok:"), this);
    rokLabel->setBuddy(m_comboBoxRok);
    auto* miesiacLabel = new QLabel(QStringLiteral("&Miesiąc:"), this);
    miesiacLabel->setBuddy(m_comboBoxMiesiac);
    top->addRow(rokLabel, m_comboBoxRok);
    top->addRow(miesiacLabel, m_comboBoxMiesiac);
    layout->addLayout(top);

    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageKoszty = new QWidget(m_pageControl);
    m_pageKoszty->setObjectName(QStringLiteral("Koszty"));
    auto* pagePrzejazdy = new QWidget(m_pageControl);
    pagePrzejazdy->setObjectName(QStringLiteral("Przejazdy"));
    auto* pageZestawienia = new QWidget(m_pageControl);
    pageZestawienia->setObjectName(QStringLiteral("Zestawienia"));
    m_pageControl->addTab(m_pageKoszty, QStringLiteral("KOSZTY"));
    m_pageControl->addTab(pagePrzejazdy, QStringLiteral("PRZEJAZDY"));
    m_pageControl->addTab(pageZestawienia, QStringLiteral("ZESTAWIENIA"));
    m_pageControl->setCurrentWidget(pagePrzejazdy);

    m_dataKosztu = datePicker(m_pageKoszty, "DataKosztu");
    auto* kosztyForm = new QFormLayout(m_pageKoszty);
    kosztyForm->addRow(QStringLiteral("Data:"), m_dataKosztu);
    m_dataPrzejazdu = datePicker(pagePrzejazdy, "DataPrzejazdu");
    auto* przejazdyForm = new QFormLayout(pagePrzejazdy);
    przejazdyForm->addRow(QStringLiteral("Data:"), m_dataPrzejazdu);
    layout->addWidget(m_pageControl, 1);
}

std::array<std::unique_ptr<db::Table>*, 8> TEwidencja_przejazdow::ownedViews() {
    return {&m_koszty, &m_okresy, &m_przejazdy, &m_stawki, &m_wydatki, &m_trasy, &m_pojazdy, &m_celWyjazdu};
}

std::array<db::Table*, 8> TEwidencja_przejazdow::views() {
    std::array<db::Table*, 8> result{};
    const auto owned = ownedViews();
    for (std::size_t i = 0; i < owned.size(); ++i)
        result[i] = owned[i]->get();
    return result;
}

db::Table* TEwidencja_przejazdow::coreTable(const QString& fileName) {
    for (db::Table* view : views())
        if (view->tableName().compare(fileName, Qt::CaseInsensitive) == 0)
            return view;
    return nullptr;
}

void TEwidencja_przejazdow::OtworzTabeleEwidencji() {
    for (db::Table* view : views())
        view->open();
}

void TEwidencja_przejazdow::closeTables() {
    for (db::Table* view : views())
        view->close();
}

} // namespace kilostan::reg
