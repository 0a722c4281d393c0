/*
 * Shows the registered businesses, lets the user switch to another and sets up new ones. The
 * constructor only builds the controls and connects them; fillList has to be called to show the
 * businesses, and runs again after a new one is made. Both ways of switching, from the list or
 * straight after creation, end alike: the window is accepted and businessChosen carries the alias
 * out, so the switch itself is left to whoever receives the signal. The checks and the work on
 * files are done by the functions of Businesses.
 */
#include "shell/BusinessWindow.h"

#include "platform/db/DbError.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"
#include "shell/Businesses.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kilostan::shell {

namespace {

const QString kError = QStringLiteral("Błąd");

QLineEdit* namedEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

BusinessWindow::BusinessWindow(ui::Context& context, QString current, QString programFolder, QWidget* parent)
    : QDialog(parent), m_context(context), m_current(std::move(current)),
      m_programFolder(std::move(programFolder)) {
    setObjectName(QStringLiteral("BusinessWindow"));
    setWindowTitle(QStringLiteral("FIRMA"));

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("ListaFirm"));
    m_lista->setHeaderLabels({QStringLiteral("Firma (alias)"), QStringLiteral("Folder danych")});
    m_lista->setRootIsDecorated(false);
    m_lista->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* listLabel = new QLabel(QStringLiteral("&Firmy zarejestrowane w programie:"), this);
    // The buddy makes the label's shortcut letter move the focus to the list, which has no caption
    // of its own.
    listLabel->setBuddy(m_lista);
    QPushButton* przelacz = ui::namedButton(this, "Przelacz", QStringLiteral("&Przełącz"),
                                            QStringLiteral("Praca na danych firmy wybranej w spisie"));

    auto* nowa = new QGroupBox(QStringLiteral("Nowa firma"), this);
    m_alias = namedEdit(nowa, "EditAlias");
    // The same limit as the check of the alias allows: one leading character and up to 30 more.
    m_alias->setMaxLength(31);
    m_folder = namedEdit(nowa, "EditFolder");
    auto* form = new QFormLayout(nowa);
    form->addRow(QStringLiteral("&Nazwa (alias):"), m_alias);
    form->addRow(QStringLiteral("F&older danych:"), m_folder);
    QPushButton* utworz = ui::namedButton(nowa, "Utworz", QStringLiteral("&Utwórz"),
                                          QStringLiteral("Rejestracja aliasu i założenie folderu danych z "
                                                         "pustymi tablicami dla nowej firmy"));
    form->addRow(QString(), utworz);
    QPushButton* zamknij = ui::namedButton(this, "Zamknij", QStringLiteral("&Zamknij"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(przelacz);
    buttons->addStretch();
    buttons->addWidget(zamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(m_lista);
    layout->addLayout(buttons);
    layout->addWidget(nowa);
    resize(560, 380);

    // textEdited reports the user's typing only, not setText. The proposal written into the folder
    // box therefore does not count as a folder typed by the user, which textChanged would make of
    // it.
    connect(m_alias, &QLineEdit::textEdited, this, &BusinessWindow::proposeFolder);
    // Emptying the folder box by hand lets the proposals start again with the next change of the
    // name.
    connect(m_folder, &QLineEdit::textEdited, this, [this] { m_folderTyped = !m_folder->text().isEmpty(); });
    // A double click does the same as the button, with the same refusals.
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { PrzelaczClick(); }); });
    connect(przelacz, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { PrzelaczClick(); }); });
    connect(utworz, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { UtworzClick(); }); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
}

void BusinessWindow::fillList() {
    m_lista->clear();
    for (const Business& business : registeredBusinesses(m_context.engine)) {
        // Aliases are compared without regard to case here and in PrzelaczClick; the two must
        // agree, or the marked business could be chosen as if it were another.
        const bool current = business.alias.compare(m_current, Qt::CaseInsensitive) == 0;
        auto* item = new QTreeWidgetItem(
            m_lista, {current ? business.alias + QStringLiteral(" (bieżąca)") : business.alias,
                      QDir::toNativeSeparators(business.folder)});
        // The plain alias is kept beside the text, because the text of the current business also
        // carries "(bieżąca)" and could not be used as an alias.
        item->setData(0, Qt::UserRole, business.alias);
        if (current)
            m_lista->setCurrentItem(item);
    }
}

void BusinessWindow::proposeFolder() {
    // The proposal follows the name until the user types a folder of his own.
    if (m_folderTyped)
        return;
    const QString alias = m_alias->text().trimmed();
    // An emptied name empties the proposal too, so no folder of an earlier name stays behind.
    m_folder->setText(alias.isEmpty() ? QString() : proposedBusinessFolder(m_context.drivePrefix, alias));
}

void BusinessWindow::PrzelaczClick() {
    const QTreeWidgetItem* item = m_lista->currentItem();
    if (!item) {
        m_context.prompter.information(QStringLiteral("Wybierz firmę w spisie."),
                                       QStringLiteral("Informacja"));
        return;
    }
    // A copy, not a reference into the list, so the signal below does not depend on the item still
    // being there.
    const QString alias = item->data(0, Qt::UserRole).toString();
    if (alias.compare(m_current, Qt::CaseInsensitive) == 0) {
        m_context.prompter.information(QStringLiteral("Program pracuje już na danych firmy %1.").arg(alias),
                                       QStringLiteral("Informacja"));
        return;
    }
    // The window is closed before the signal goes out, so receivers act on the choice with the
    // dialog already finished. Keep this order, here and in UtworzClick.
    accept();
    emit businessChosen(alias);
}

void BusinessWindow::UtworzClick() {
    const QString alias = m_alias->text().trimmed();
    const QString folder = m_folder->text().trimmed();
    // The refusal comes before anything is written, and leaves both boxes as they were for the
    // user to correct.
    if (const auto refusal = newBusinessRefusal(m_context.engine, alias, folder)) {
        m_context.prompter.information(*refusal, kError);
        return;
    }
    try {
        // The braces hold the alias tool's own arguments, alias first and folder second; the same
        // two follow for the steps after it.
        setUpBusiness(m_context.engine, {alias, folder}, alias, folder, m_programFolder);
    } catch (const db::DbError& error) {
        m_context.prompter.information(error.message(), kError);
        // Setting up takes several steps, and the alias may already be registered when a later one
        // fails. Reading the list again shows what is really in the file.
        fillList();
        return;
    }
    m_alias->clear();
    m_folder->clear();
    // Clearing the boxes from code sends no textEdited, so the flag has to be reset by hand for
    // the next name to get a proposal.
    m_folderTyped = false;
    fillList();
    // The boxes are empty by now; the question uses the copies taken at the start. A "no" leaves
    // the window open with the new business in the list.
    if (m_context.prompter.question(QStringLiteral("Firma %1 ma swój alias i folder danych %2 z pustymi "
                                                   "tablicami. Czy przełączyć program na jej dane teraz?")
                                        .arg(alias, QDir::toNativeSeparators(folder)),
                                    QStringLiteral("WYBIERZ"))) {
        accept();
        emit businessChosen(alias);
    }
}

} // namespace kilostan::shell
