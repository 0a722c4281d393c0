/*
 * Builds the notes window and joins its memo to the current record of the deadlines table, while
 * the heading follows the current vehicle. The window neither posts nor cancels: what is typed
 * stays with the record being edited, for the deadlines window to settle. The owner calls pokaz to
 * show it and may set drukuj to receive the text for printing.
 */
#include "deadlines/TInformacjeNotatki.h"

#include "data/Fields.h"
#include "platform/bind/BoundMemo.h"
#include "platform/bind/BoundText.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/Keys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

namespace {

// Changes copies of the widget's own font and palette, so the family and other colours stay.
// enlargedBy is added to the point size, so the font must be one sized in points: Qt gives -1 for
// a font sized in pixels.
void navyBold(QWidget* widget, int enlargedBy = 0) {
    QFont font = widget->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + enlargedBy);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    widget->setPalette(palette);
}

} // namespace

TInformacjeNotatki::TInformacjeNotatki(ui::Context& context, db::Table& terminy, db::Table& vehicles,
                                       QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("TInformacjeNotatki"));
    setWindowTitle(QStringLiteral("INFORMACJE I NOTATKI"));
    resize(558, 462);

    auto* vehicle = new bind::BoundText(this);
    vehicle->setObjectName(QStringLiteral("DBTextPojazd"));
    vehicle->bind(ui::dataSource(this, vehicles, context.prompter), field::Dane_Poj_Wszystko);
    navyBold(vehicle);

    m_memo = new bind::BoundMemo(this);
    m_memo->setObjectName(QStringLiteral("DBMemo1"));
    m_memo->setAccessibleName(QStringLiteral("Informacje i notatki"));
    // Bound to the caller's own table object rather than a second view of the file, so the note
    // belongs to the same edit as the dates and costs.
    m_memo->bind(ui::dataSource(this, terminy, context.prompter), field::Informacje);

    m_rokPodatkowy = new QLabel(this);
    m_rokPodatkowy->setObjectName(QStringLiteral("LabelRokPodatkowy"));
    // The family is set first because navyBold starts from the font the label has at that moment.
    QFont serif = m_rokPodatkowy->font();
    serif.setFamily(QStringLiteral("Times New Roman"));
    m_rokPodatkowy->setFont(serif);
    navyBold(m_rokPodatkowy, 4);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_rokPodatkowy, 1);
    bottom->addWidget(ui::button(this, "Drukuj", QStringLiteral("&Drukuj"),
                                 QStringLiteral("Drukowanie na ekranie(drukarce) notatek i informacji"),
                                 context.prompter, [this] { DrukujClick(); }));
    QPushButton* zamknij = ui::button(this, "Zamknij", QStringLiteral("&Zamknij"),
                                      QStringLiteral("Zamknięcie formatki i powrót do terminów"),
                                      context.prompter, [this] { ZamknijClick(); });
    bottom->addWidget(zamknij);
    // Escape is tied to the same button as a click, so both ways of closing go through
    // ZamknijClick.
    ui::closeOnEscape(this, zamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vehicle);
    layout->addWidget(m_memo, 1);
    layout->addLayout(bottom);
}

// The caption is set anew on each showing, since one window object serves whichever record is
// current.
void TInformacjeNotatki::pokaz(const QString& rokPodatkowy) {
    m_rokPodatkowy->setText(rokPodatkowy);
    m_context.showModal(*this);
}

void TInformacjeNotatki::DrukujClick() {
    // Takes the memo's text and not the stored field, so a note not yet saved prints as typed.
    // Without a callback the button only closes the window; calling an empty std::function would
    // throw.
    if (drukuj)
        drukuj(m_memo->toPlainText());
    close();
}

void TInformacjeNotatki::ZamknijClick() {
    close();
}

} // namespace kilostan::deadlines
