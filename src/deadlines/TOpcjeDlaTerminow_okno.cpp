// The deadlines window's controls and the handlers they run.
#include "data/Fields.h"
#include "deadlines/TOpcjeDlaTerminow.h"
#include "deadlines/TOpcjeDlaTerminow_kinds.h"
#include "deadlines/core/DeadlineKinds.h"
#include "platform/bind/BoundCheckBox.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/PageControls.h"
#include "platform/ui/WindowFit.h"
#include "platform/ui/WindowParts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

using ui::bold;
using ui::button;
using ui::connectGuarded;
using ui::namedLabel;
using ui::titledColumn;

namespace {

const QColor kNavy(0, 0, 128);
// Shared by the "Nr" column of the vehicle grid and by the service panel. It is a fixed colour
// that does not follow the palette, so text placed on it needs a fixed dark colour as well.
const QColor kLightGrey(192, 192, 192);

// The name is used as an object name, while the text goes through fromUtf8 because captions such
// as "Ważność dokum:" hold letters outside Latin-1.
struct LabelSpec {
    const char* name;
    const char* text;
};
// The controls of a deadline kind, in the order of deadlineKinds(), which names its watch flag
// and date fields.
struct KindSpec {
    // Object name of the check box. It is read with fromLatin1, so it must keep to plain letters,
    // unlike the caption, which is read as UTF-8.
    const char* box;
    const char* caption;
    QList<const char*> pickers; // one per date of the kind
    QList<LabelSpec> labels;    // the kind's own label first, then one per date of a two-date kind
    // Positions in the deadline grid, where 0 is "Nr" and the entries of kDeadlineGridColumns
    // follow from 1. OC has {1, 3}: 1 is "Termin OC" and 3 is "Term OC II". Inserting or moving a
    // grid column means changing these numbers too.
    QList<int> columns;
};

// buildChecks() and buildDates() walk this list by index and take the flag and the date fields
// from the same index of deadlineKinds(). A kind moved in one list alone would put a caption over
// another kind's fields. Each picker also needs its own date entry there: two for OC and AC, one
// for each of the others.
const QList<KindSpec> kKinds = {
    {"DBCheckBoxTerminOC",
     "Termin ubezpieczenia OC",
     {"DateTimePickerOC", "DateTimePickerOC2"},
     {{"LabelUbezpieczenieOC", "Ubezpieczenie OC:"},
      {"LabelTerminOC1", "Rata I:"},
      {"LabelTerminOC2", "Rata II:"}},
     {1, 3}},
    {"DBCheckBoxTerminAC",
     "Termin ubezpieczenia AC",
     {"DateTimePickerAC", "DateTimePickerAC2"},
     {{"LabelUbezpieczenieAC", "Ubezpieczenie AC:"},
      {"LabelTerminAC1", "Rata I:"},
      {"LabelTerminAC2", "Rata II:"}},
     {2, 4}},
    {"DBCheckBoxTerminPrzegTech",
     "Termin przeglądu technicznego",
     {"DateTimePickerTech"},
     {{"LabelPrzegTech", "Przeg. tech:"}},
     {5}},
    {"DBCheckBoxTerminPrzegGwar",
     "Termin przeglądu gwarancyjnego",
     {"DateTimePickerGwar"},
     {{"LabelPrzegGwar", "Przeg. gwaranc."}},
     {6}},
    {"DBCheckBoxTerminNaprawy",
     "Termin naprawy pojazdu",
     {"DateTimePickerPoj"},
     {{"LabelNaprawa", "Naprawa poj."}},
     {7}},
    {"DBCheckBoxTerminWymiany",
     "Termin wymiany olejów i wyposażenia",
     {"DateTimePickerOlej"},
     {{"LabelWymiana", "Wym. oleju-wyp:"}},
     {8}},
    {"DBCheckBoxTerminWazDokum",
     "Termin ważności dokumentów",
     {"DateTimePickerDok"},
     {{"LabelWaznosci", "Ważność dokum:"}},
     {9}},
    {"DBCheckBoxTerminyInne", "Terminy inne", {"DateTimePickerInne"}, {{"LabelInny", "Inne:"}}, {10}},
};

// For values that the program writes and the user only reads. The box is not bound to a table
// field, so code that changes the value behind it has to set the text again.
QLineEdit* readOnlyBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    ui::setTyping(box, false);
    return box;
}

// A new QSpinBox holds 0 and setRange pulls that into the range, so a box with a minimum of 1
// starts at 1 until a value is set.
QSpinBox* spin(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    return box;
}

// "Informuj" [spin] "dni przed terminem": the spin between its two labels, named by the first.
QHBoxLayout* spinRow(QSpinBox* box, const QString& before, const QString& after) {
    // The row and both labels are made without a parent. Qt gives the labels one when the row ends
    // up in a layout that is installed on a widget, so a row that is never added would leak them.
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(before);
    label->setBuddy(box);
    // Several rows start with the same word, so the accessible name joins both texts: "Informuj
    // dni przed terminem" can be told from "Informuj dni po terminie".
    box->setAccessibleName(before + QLatin1Char(' ') + after);
    row->addWidget(label);
    row->addWidget(box);
    row->addWidget(new QLabel(after));
    return row;
}

} // namespace

// Creates the controls and leaves most of the wiring to connectHandlers(), which needs the widgets
// made here. m_terminySource and m_pojazdySource must be set beforehand, because grids and bound
// boxes are attached to them as they are created. Run it once per window: a second run would
// append the same kinds and dates to m_kinds and m_dates again.
void TOpcjeDlaTerminow::buildWindow() {
    m_tworzTab = button(this, "TworzTabTerminy", QStringLiteral("Twórz tablicę Terminy"),
                        QStringLiteral("Tworzenie tablicy dla Termniów"), m_context.prompter,
                        [this] { TworzTabTerminyClick(); });
    m_tworzTab->setFont(bold(m_tworzTab->font()));
    ui::setTextColor(m_tworzTab, ui::kHeadingRed);
    // A hidden widget takes no room in a layout, so the button can keep its place at the bottom
    // without leaving a gap.
    m_tworzTab->hide();

    auto* middle = new QHBoxLayout;
    // buildChecks() has to run before buildDates(): it appends the entries of m_kinds that
    // buildDates() then reaches by index.
    middle->addWidget(buildChecks());
    middle->addWidget(buildServicePanel());
    // On a laptop's screen the window scrolls rather than hide its grid and buttons.
    QVBoxLayout* layout = ui::scrolledBody(this);
    layout->addWidget(buildVehicleGrid());
    layout->addLayout(middle);
    layout->addWidget(buildDates());
    // The stretch of 1 gives spare height to this panel, which passes it on to the deadline grid,
    // while the parts above keep their natural height.
    layout->addWidget(buildBottomPanel(), 1);
    layout->addWidget(m_tworzTab);
    ui::addStatusLine(this);
}

QWidget* TOpcjeDlaTerminow::buildVehicleGrid() {
    m_gridPojazdy = new bind::DBGrid(this);
    m_gridPojazdy->setObjectName(QStringLiteral("DBGridPojazdy"));
    m_gridPojazdy->setAccessibleName(QStringLiteral("Pojazdy"));
    m_gridPojazdy->setReadOnly(true);
    m_gridPojazdy->setDataSource(m_pojazdySource);
    bind::GridColumn number = titledColumn(field::NrKol_Pojazdu, QStringLiteral("Nr"));
    number.color = kLightGrey;
    m_gridPojazdy->setColumns({number, titledColumn(field::Dane_Poj_Wszystko, QStringLiteral("Dane pojazdu")),
                               titledColumn(field::Wlasciciel, QStringLiteral("Właściciel")),
                               titledColumn(field::Inform_samochod, QStringLiteral("Sam. pracow.")),
                               titledColumn(field::Uzywany, QStringLiteral("Używany")),
                               titledColumn(field::StanAktLicznika, QStringLiteral("Akt. licz.")),
                               titledColumn(field::StanPoczLIcznika, QStringLiteral("Pop. licz.")),
                               titledColumn(field::CoIleKmSerwis, QStringLiteral("Co ile serwis")),
                               titledColumn(field::DataOstSerwisu, QStringLiteral("Data os. Serw."))});
    // Colours a whole vehicle row by its Uzywany field: black when true, red when false. The
    // column is ignored, so every cell of the row gets the same colour. A null value, or a table
    // without that field, leaves the grid's own colour in place.
    m_gridPojazdy->setCellStyleHook(
        [](const db::Table& vehicles, int row, const bind::GridColumn&, bind::CellStyle& style) {
            // A negative index means the field is absent. It is turned into a null QVariant so
            // that one isNull() test covers both the absent field and the empty value.
            const int inUse = vehicles.fieldIndex(field::Uzywany);
            const QVariant value = inUse < 0 ? QVariant() : vehicles.rowValue(row, inUse);
            if (!value.isNull())
                style.foreground = value.toBool() ? QColor(Qt::black) : QColor(255, 0, 0);
        });
    return m_gridPojazdy;
}

// Makes one Kind per entry of kKinds, with its flag, bound check box and grid columns. The labels
// and date positions of each kind stay empty until buildDates() fills them in.
QWidget* TOpcjeDlaTerminow::buildChecks() {
    m_sprawdzanie = new QGroupBox(QStringLiteral("SPRAWDZANIE"), this);
    m_sprawdzanie->setObjectName(QStringLiteral("GroupBoxSprawdzanie"));
    auto* layout = new QVBoxLayout(m_sprawdzanie);
    for (int k = 0; k < kKinds.size(); ++k) {
        const KindSpec& spec = kKinds[k];
        Kind kind;
        kind.flag = deadlineKinds()[k].flag;
        kind.box = new bind::BoundCheckBox(QString::fromUtf8(spec.caption), m_sprawdzanie);
        kind.box->setObjectName(QString::fromLatin1(spec.box));
        kind.box->bind(m_terminySource, kind.flag);
        kind.gridColumns = spec.columns;
        layout->addWidget(kind.box);
        // The list stores a copy, so everything set on the local kind has to be set before this
        // line.
        m_kinds.append(kind);
    }
    return m_sprawdzanie;
}

// The running row number places the parts: 0 is the heading, 1 to 3 the boxes, 4 the remaining
// distance, 5 the alarm and 6 the button. A box added to the table below moves the later parts
// down by itself.
QWidget* TOpcjeDlaTerminow::buildServicePanel() {
    m_serwisPanel = new QFrame(this);
    m_serwisPanel->setObjectName(QStringLiteral("PanelSerwis"));
    // A child widget does not paint its own background by default, so without this the grey set in
    // the palette below would not show.
    m_serwisPanel->setAutoFillBackground(true);
    QPalette grey = m_serwisPanel->palette();
    grey.setColor(QPalette::Window, kLightGrey);
    // The grey panel is light on either palette: its texts are dark on it.
    grey.setColor(QPalette::WindowText, Qt::black);
    m_serwisPanel->setPalette(grey);
    auto* layout = new QGridLayout(m_serwisPanel);
    auto* heading =
        namedLabel(m_serwisPanel, "LabelPrzebiegDoSerwisu", QStringLiteral("Przebieg do serwisu Auta"));
    QFont headingFont = bold(heading->font());
    headingFont.setUnderline(true);
    heading->setFont(headingFont);
    layout->addWidget(heading, 0, 0, 1, 2);
    // Each entry holds the address of a member pointer, so the loop both creates the box and
    // stores it in the window. The members are null until the loop has run.
    const struct {
        QLineEdit** box;
        const char* name;
        const char* label;
        const char* hint;
    } boxes[] = {
        {&m_licznikPoSerwisie, "EditStanLicznikaPoSerwisie",
         "Licznik po ostatnim serwisie:", "Stan licznika gdy był wykonywany ostatni serwis"},
        {&m_aktualnyLicznik, "EditAktualnyStanLicznika", "Aktualny stan liczmika:", "Obecny stan licznika"},
        {&m_licznikDoSerwisu, "EditStanLicznikaDoSerwisu", "Przyszły stan licz. dla serwisu:",
         "Gdy aktualny stan licznika osiągnie tę wartość auto należy odstawić do serwisu"},
    };
    int row = 1;
    for (const auto& each : boxes) {
        *each.box = readOnlyBox(m_serwisPanel, each.name);
        (*each.box)->setToolTip(QString::fromUtf8(each.hint));
        auto* label = new QLabel(QString::fromUtf8(each.label), m_serwisPanel);
        label->setBuddy(*each.box);
        layout->addWidget(label, row, 0);
        layout->addWidget(*each.box, row++, 1);
    }
    auto* pozostalo = namedLabel(m_serwisPanel, "LabelDoSerwisowaniaPozostalo",
                                 QStringLiteral("Do serwisowania pozostało:"));
    m_ileZostalo = namedLabel(m_serwisPanel, "LabelIleZostalo", QString());
    ui::setTextColor(m_ileZostalo, QColor(255, 0, 0));
    auto* km = namedLabel(m_serwisPanel, "LabelDoSerwisowaniaPozostaloCd", QStringLiteral("km"));
    // Kept as a list so that the three parts of the sentence, text, number and unit, can be
    // handled together.
    m_pozostaloLabels = {pozostalo, m_ileZostalo, km};
    auto* remaining = new QHBoxLayout;
    for (QLabel* label : m_pozostaloLabels) {
        label->setFont(bold(label->font()));
        remaining->addWidget(label);
    }
    layout->addLayout(remaining, row++, 0, 1, 2);
    m_alarmSerwis = readOnlyBox(m_serwisPanel, "EditAlarmSerwis");
    m_alarmSerwis->setText(QStringLiteral("AUTO NALEŻY SERWISOWAĆ"));
    m_alarmSerwis->setFont(bold(m_alarmSerwis->font()));
    m_alarmSerwis->setAutoFillBackground(true);
    layout->addWidget(m_alarmSerwis, row++, 0, 1, 2);
    m_przekazAuto = button(
        m_serwisPanel, "PrzekazAutoSerwis", QStringLiteral("PRZEKAŻ AUTO DO SERWISU"),
        QStringLiteral("Kliknięcie tego przycisku oznacza, że auto przekazano do serwisu i jednocześnie "
                       "przyszły stan licznika zostanie zwiększony  np. o 10 000, a poprzenia wartość "
                       "zostanie zastąpiona aktualnym stanem licznika"),
        m_context.prompter, [this] { PrzekazAutoSerwisClick(); });
    m_przekazAuto->setFont(bold(m_przekazAuto->font()));
    ui::setTextColor(m_przekazAuto, kNavy);
    layout->addWidget(m_przekazAuto, row, 0, 1, 2);
    // Puts the panel in its starting state, with no colour and no remaining distance. It comes
    // last so that the labels, the alarm box and the button already exist.
    showServiceAlarm(QColor(), std::nullopt);
    return m_serwisPanel;
}

// Lays out the pickers in the upper rows and the costs below them, and completes the kinds begun
// by buildChecks(). Each picker is entered in m_dates with its field, and the kind keeps only the
// position, so both lists must keep their order afterwards.
QWidget* TOpcjeDlaTerminow::buildDates() {
    m_daty = new QGroupBox(QStringLiteral("USTAWIENIE DAT DLA TERMINÓW"), this);
    m_daty->setObjectName(QStringLiteral("GroupBoxDaty"));
    auto* layout = new QGridLayout(m_daty);
    for (int k = 0; k < kKinds.size(); ++k) {
        const KindSpec& spec = kKinds[k];
        // The reference stays valid through the loop because only m_dates grows here, not m_kinds.
        Kind& kind = m_kinds[k];
        for (const LabelSpec& label : spec.labels)
            kind.labels.append(namedLabel(m_daty, label.name, QString::fromUtf8(label.text)));
        // A kind's own label, then per date a label (for two instalments) and its picker.
        const int row = k / 2;
        // Two kinds share a row and each has five columns: its own label and up to two pairs of
        // label and picker. Kind 0 (OC) fills columns 0 to 4 of row 0 and kind 1 (AC) columns 5 to
        // 9. Kind 3 starts at row 1, column 5.
        int column = (k % 2) * 5;
        layout->addWidget(kind.labels.first(), row, column++);
        for (int d = 0; d < spec.pickers.size(); ++d) {
            auto* picker = new QDateEdit(m_daty);
            picker->setObjectName(QString::fromLatin1(spec.pickers[d]));
            picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            picker->setCalendarPopup(true);
            picker->setFont(bold(picker->font()));
            picker->setAutoFillBackground(true);
            // Label 0 is the kind's own, so date d uses label d + 1: for OC, 0 gives "Rata I:" and
            // 1 gives "Rata II:". A kind with one date has no label 1 and falls back to its own
            // label, which is already in the grid and is therefore not added again below.
            QLabel* label = kind.labels.value(d + 1, kind.labels.first());
            if (spec.pickers.size() > 1)
                layout->addWidget(label, row, column++);
            label->setBuddy(picker);
            layout->addWidget(picker, row, column++);
            // The size is taken before the append, so it is the position the new entry is about to
            // get. OC receives 0 and 1, AC 2 and 3, and the technical inspection 4. Swapping these
            // two lines would make each position one too high.
            kind.dates.append(m_dates.size());
            m_dates.append(DateControls{deadlineKinds()[k].dates[d].field, picker, d == 0});
        }
    }

    auto* costs = new QGridLayout;
    // The row and column are those of the label, and the box goes one column to the right. Pairs
    // start at columns 0 and 2, which leaves 4 and 5 for the OC and AC totals and the tax year.
    // Pom3 holds the second OC instalment, Pom7 the second AC instalment and Pom4 the NW cost,
    // matching the captions in kDeadlineGridColumns.
    const struct {
        const char* name;
        QString field;
        const char* label;
        int row, column;
    } costBoxes[] = {
        {"DBEditKosztOC", field::KosztOC, "Koszt całkowity OC: Rata I:", 0, 0},
        {"DBEditKosztOCRata2", field::Pom3, "Rata II:", 0, 2},
        {"DBEditKosztAC", field::KosztAC, "Koszt całkowityAC: Rata I:", 1, 0},
        {"DBEditKosztACRata2", field::Pom7, "Rata II:", 1, 2},
        {"DBEditKosztNW", field::Pom4, "Koszt NW:", 2, 0},
        {"DBEditKosztPrzegTech", field::KosztPrzegTech, "Koszt przeg tech.", 2, 2},
        {"DBEditKosztPrzegGwar", field::KosztPrzegGwar, "Koszt przeg. gwar.", 3, 0},
        {"DBEditKosztNapraw", field::KosztNapraw, "Koszt napraw i wym. wyp.", 3, 2},
        {"DBEditKosztyCalkowite", field::KosztyCalkowite, "Koszt całkowity:", 4, 2},
    };
    for (const auto& each : costBoxes) {
        auto* box = new bind::BoundLineEdit(m_daty);
        box->setObjectName(QString::fromLatin1(each.name));
        box->bind(m_terminySource, each.field);
        auto* label = new QLabel(QString::fromUtf8(each.label), m_daty);
        label->setBuddy(box);
        costs->addWidget(label, each.row, each.column);
        costs->addWidget(box, each.row, each.column + 1);
        if (each.field == field::KosztNapraw)
            box->setToolTip(QStringLiteral("Koszt napraw i wymiany wyposażenia"));
        if (each.field == field::KosztyCalkowite) {
            // The total is bound like the other costs but closed to typing, so the user cannot
            // enter a sum that differs from its parts.
            box->setReadOnly(true);
            label->setFont(bold(label->font()));
            ui::setTextColor(label, QColor(0, 128, 128));
        }
    }
    m_kosztyCalkowiteOC = readOnlyBox(m_daty, "EditKosztyCalkowiteOC");
    m_kosztyCalkowiteAC = readOnlyBox(m_daty, "EditKosztyCalkowiteAC");
    // On screen these two boxes are introduced only by "=", which says nothing to a screen reader,
    // so they get names of their own.
    m_kosztyCalkowiteOC->setAccessibleName(QStringLiteral("Koszt całkowity OC"));
    m_kosztyCalkowiteAC->setAccessibleName(QStringLiteral("Koszt całkowity AC"));
    costs->addWidget(new QLabel(QStringLiteral("="), m_daty), 0, 4);
    costs->addWidget(m_kosztyCalkowiteOC, 0, 5);
    costs->addWidget(new QLabel(QStringLiteral("="), m_daty), 1, 4);
    costs->addWidget(m_kosztyCalkowiteAC, 1, 5);
    // A plain line edit, not bound to a field: what is typed here reaches the record only through
    // EditKosztDodatkowyChange(), connected in connectHandlers().
    m_kosztDodatkowy = new QLineEdit(m_daty);
    m_kosztDodatkowy->setObjectName(QStringLiteral("EditKosztDodatkowy"));
    m_kosztDodatkowy->setToolTip(QStringLiteral(
        "Koszt zakupu części lub poniesienia dodatkowych kosztów nie uwzględnionych w innych polach"));
    m_kosztDodatkowyLabel = new QLabel(QStringLiteral("Koszt dodatkowy:"), m_daty);
    m_kosztDodatkowyLabel->setBuddy(m_kosztDodatkowy);
    costs->addWidget(m_kosztDodatkowyLabel, 4, 0);
    costs->addWidget(m_kosztDodatkowy, 4, 1);
    // Typing starts switched off. The call follows the creation of both the box and its label.
    setAdditionalCostTyping(false);
    m_rokPodatkowy = readOnlyBox(m_daty, "EditRokPodatkowy");
    QFont large = bold(m_rokPodatkowy->font());
    large.setPointSize(large.pointSize() + 4);
    m_rokPodatkowy->setFont(large);
    auto* rokLabel = new QLabel(QStringLiteral("Rok podatkowy"), m_daty);
    rokLabel->setFont(bold(rokLabel->font()));
    // The casts give both entries the same pointer type, which the braced list needs, as QLabel
    // and QLineEdit differ.
    for (QWidget* navyText : {static_cast<QWidget*>(rokLabel), static_cast<QWidget*>(m_rokPodatkowy)})
        ui::setTextColor(navyText, kNavy);
    rokLabel->setBuddy(m_rokPodatkowy);
    costs->addWidget(rokLabel, 2, 4);
    costs->addWidget(m_rokPodatkowy, 2, 5);
    // Rounds up so that an odd number of kinds still gets its last row: 8 kinds use rows 0 to 3
    // and the costs go to row 4, while 9 would push them to row 5. The span of 10 covers both
    // halves of five columns.
    layout->addLayout(costs, (kKinds.size() + 1) / 2, 0, 1, 10);
    return m_daty;
}

// Creates m_dolnyPanel first, since the spins, the buttons and finally the deadline grid are made
// as its children.
QWidget* TOpcjeDlaTerminow::buildBottomPanel() {
    m_dolnyPanel = new QWidget(this);
    m_dolnyPanel->setObjectName(QStringLiteral("PanelDolny"));
    m_dniPrzed = spin(m_dolnyPanel, "SpinEditDniPrzedTerminem", 0, 36500);
    m_dniPo = spin(m_dolnyPanel, "SpinEditDniPoTerminie", 0, 36500);
    m_koncz = spin(m_dolnyPanel, "SpinEditKonczInformowanie", 1, 180);
    // Set before connectHandlers() runs, so this first value does not start the recolouring.
    m_koncz->setValue(30);
    m_przedSerwisem = spin(m_dolnyPanel, "SpinEditPrzedSerwisem", 0, 10000000);
    m_poSerwisie = spin(m_dolnyPanel, "SpinEditPoSerwisie", 0, 10000000);
    auto* spins = new QHBoxLayout;
    spins->addLayout(spinRow(m_dniPrzed, QStringLiteral("Informuj"), QStringLiteral("dni przed terminem")));
    spins->addLayout(spinRow(m_dniPo, QStringLiteral("Informuj"), QStringLiteral("dni po terminie")));
    // A layout cannot be hidden, so this row is wrapped in a widget that can. The hidden spin
    // still holds its value of 30 and stays connected in connectHandlers().
    auto* konczRow = new QWidget(m_dolnyPanel);
    konczRow->setLayout(spinRow(m_koncz, QStringLiteral("Zakończ"), QStringLiteral("dni po terminie")));
    konczRow->hide();
    spins->addWidget(konczRow);
    spins->addLayout(
        spinRow(m_przedSerwisem, QStringLiteral("Informuj"), QStringLiteral("km przed serwisem")));
    spins->addLayout(spinRow(m_poSerwisie, QStringLiteral("Informuj"), QStringLiteral("km po serwisie")));

    m_wszystkiePojazdy = new QCheckBox(QStringLiteral("Wszystkie pojazdy"), m_dolnyPanel);
    m_wszystkiePojazdy->setObjectName(QStringLiteral("CheckBoxWszystkiePojazdy"));
    m_wszystkiePojazdy->setToolTip(
        QStringLiteral("Zaznaczenie spowoduje wydruk wszystkich pojazdów z terminami"));
    m_wszystkieLata = new QCheckBox(QStringLiteral("Wszystkie lata"), m_dolnyPanel);
    m_wszystkieLata->setObjectName(QStringLiteral("CheckBoxWszystkieLata"));
    m_wszystkieLata->setToolTip(QStringLiteral("Odznaczenie powoduje wydruk tylko dla aktualnego roku"));
    // clicked comes from the user's action and not from setChecked, so code may set this box
    // without running the handler.
    connectGuarded(m_wszystkieLata, &QCheckBox::clicked, this, m_context.prompter,
                   [this] { CheckBoxWszystkieLataClick(); });
    auto* printing = new QHBoxLayout;
    printing->addWidget(m_wszystkiePojazdy);
    printing->addWidget(m_wszystkieLata);
    printing->addWidget(
        button(m_dolnyPanel, "Drukuj", QStringLiteral("&Drukuj"),
               QStringLiteral("Drukowanie na ekranie(drukarce) dolnego zestawienia terminów i kosztów."),
               m_context.prompter, [this] { DrukujClick(); }));
    printing->addStretch();

    ui::Prompter& prompter = m_context.prompter;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(m_dolnyPanel, "Dodaj", QStringLiteral("&Dodaj"),
                              QStringLiteral("Dodanie nowego zapisu do terminów"), prompter,
                              [this] { DodajClick(); }));
    buttons->addWidget(
        button(m_dolnyPanel, "Edytuj", QStringLiteral("&Edytuj"),
               QStringLiteral("Dla istniejącego rekordu, przed zmianą Daty dla Terminów i Ilości dni "
                              "należy najpierw użyć tego przycisku "),
               prompter, [this] { EdytujClick(); }));
    buttons->addWidget(button(m_dolnyPanel, "Zapisz", QStringLiteral("&Zapisz"),
                              QStringLiteral("Zapisanie wprowadzonych zmian lub nowego zapisu "), prompter,
                              [this] { ZapiszClick(); }));
    buttons->addWidget(button(m_dolnyPanel, "Usun", QStringLiteral("&Usuń"),
                              QStringLiteral("Usunięcie zaznaczonego zapisu "), prompter,
                              [this] { UsunClick(); }));
    buttons->addWidget(
        button(m_dolnyPanel, "Anuluj", QStringLiteral("&Anuluj"),
               QStringLiteral("Anulowanie wprowadzonych zmian (aktywne przed uzyciem przycisku "
                              "\"Zapisz\")"),
               prompter, [this] { AnulujClick(); }));
    buttons->addWidget(
        button(m_dolnyPanel, "Informacja", QStringLiteral("&Informacja"),
               QStringLiteral("Aktualne notatki i informacje dotyczące części, napraw i zakupów"), prompter,
               [this] { InformacjaClick(); }));
    buttons->addWidget(
        button(m_dolnyPanel, "Pomoc", QStringLiteral("&Pomoc"),
               QStringLiteral("Pomoc dla tego formularza - przeczytaj jak coś nie wiesz lub coś sie "
                              "nie zapisało"),
               prompter, [this] { PomocClick(); }));
    QPushButton* zamknij = button(m_dolnyPanel, "Zamknij", QStringLiteral("&Wyjście"),
                                  QStringLiteral("Zamknięcie formatki TERMINY I KOSZTY POJAZDÓW"), prompter,
                                  [this] { ZamknijClick(); });
    buttons->addWidget(zamknij);
    // Escape drops the deadline being typed like "&Anuluj"; with none it leaves like "&Wyjście".
    ui::closeOnEscape(this, zamknij, [this] {
        // The open test comes first, so a closed table is never asked whether it is being edited.
        if (!m_terminy->isOpen() || !m_terminy->isEditing())
            return false;
        // This call does not come from a button's own handler, so it passes the prompter to the
        // guard itself.
        ui::guarded(m_context.prompter, [this] { AnulujClick(); });
        return true;
    });

    auto* layout = new QVBoxLayout(m_dolnyPanel);
    layout->addLayout(spins);
    layout->addLayout(printing);
    layout->addLayout(buttons);
    // Built last, with the stretch, so the grid sits under the buttons and takes the panel's spare
    // height.
    layout->addWidget(buildDeadlineGrid(), 1);
    return m_dolnyPanel;
}

// Needs m_dolnyPanel as its parent, so it can only be called from within buildBottomPanel() once
// that panel exists. The grid is read-only: a deadline is changed through the bound boxes and the
// pickers.
QWidget* TOpcjeDlaTerminow::buildDeadlineGrid() {
    m_gridTerminy = new bind::DBGrid(m_dolnyPanel);
    m_gridTerminy->setObjectName(QStringLiteral("DBGridTerminy"));
    m_gridTerminy->setAccessibleName(QStringLiteral("Terminy i koszty"));
    m_gridTerminy->setReadOnly(true);
    m_gridTerminy->setDataSource(m_terminySource);
    // The column is not passed on, so gridRowStyle() decides by row. It receives the foreground by
    // reference, and a colour it leaves alone stays as the grid set it.
    m_gridTerminy->setCellStyleHook(
        [this](const db::Table& terminy, int row, const bind::GridColumn&, bind::CellStyle& style) {
            gridRowStyle(terminy, row, style.foreground);
        });
    return m_gridTerminy;
}

// Call this after buildWindow(), because it uses the grids, m_kinds, m_dates and the spins
// directly. Values set before it runs do not reach the handlers.
void TOpcjeDlaTerminow::connectHandlers() {
    ui::Prompter& prompter = m_context.prompter;
    for (bind::DBGrid* grid : {m_gridPojazdy, m_gridTerminy}) {
        // The two lambdas have different types, so both are wrapped in std::function to let the
        // conditional yield one type.
        const auto handler = grid == m_gridPojazdy
                                 ? std::function<void()>([this] { OdswiezPoZmianiePojazdu(); })
                                 : std::function<void()>([this] { OdswiezPoZmianieTerminu(); });
        connectGuarded(grid, &bind::DBGrid::clicked, this, prompter, handler);
        connectGuarded(grid, &bind::DBGrid::doubleClicked, this, prompter, handler);
        // One keystroke runs the handler twice, on press and on release, so the refresh methods
        // must bear being repeated for the same row.
        connectGuarded(grid, &bind::DBGrid::keyPressed, this, prompter, handler);
        connectGuarded(grid, &bind::DBGrid::keyReleased, this, prompter, handler);
    }
    for (const Kind& kind : m_kinds) {
        // The distance from the start of the list gives the kind's position, for example 2 for the
        // third kind. The lambda keeps this number rather than a reference, so it does not depend
        // on where the list stores its entries.
        const int k = static_cast<int>(&kind - m_kinds.data());
        // stateChanged also fires when code changes the box, not only on a click, so the kind's
        // display follows in both cases.
        connectGuarded(kind.box, &QCheckBox::stateChanged, this, prompter,
                       [this, k] { PokazRodzajTerminu(m_kinds[k]); });
    }
    // One handler serves all the pickers and is not told which one changed. A date set through
    // setPickerDate() does not arrive here, so code that uses it has to call KolorujDaty() itself
    // when the colours should follow.
    for (const DateControls& date : m_dates)
        connectGuarded(date.picker, &QDateEdit::dateChanged, this, prompter, [this] { KolorujDaty(); });
    for (QSpinBox* days : {m_dniPrzed, m_dniPo, m_koncz})
        connectGuarded(days, &QSpinBox::valueChanged, this, prompter, [this] {
            KolorujTerminy();
            // The row colours come from the cell style hook while the grid paints, so a changed
            // number of days shows in the grid only after a repaint is requested.
            m_gridTerminy->viewport()->update();
        });
    // These limits are in kilometres and concern the service alarm alone, so the dates and the
    // deadline grid are not recoloured.
    for (QSpinBox* km : {m_przedSerwisem, m_poSerwisie})
        connectGuarded(km, &QSpinBox::valueChanged, this, prompter, [this] { SprawdzSerwis(); });
    // textChanged also fires when code sets or clears the text, so EditKosztDodatkowyChange() must
    // cope with an empty box and with changes the user did not type.
    connectGuarded(m_kosztDodatkowy, &QLineEdit::textChanged, this, prompter,
                   [this] { EditKosztDodatkowyChange(); });
}

} // namespace kilostan::deadlines
