/*
 * Shows the lines of a VAT register check and prints them on request. showLines must come first:
 * it fills the widgets and also keeps the request, vehicle, lines and output choice, from which
 * DrukujClick builds the pages at each click. What is printed is therefore what was last shown,
 * without running the check again.
 */
#include "reports/VatCheckWindow.h"

#include "platform/report/ReportOutput.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/NamedButton.h"
#include "reports/VatCheckPrintout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kilostan::reports {

// The context and the output are kept as references, so both must outlive the window. The widgets
// belong to the window as their parent and need no deleting.
VatCheckWindow::VatCheckWindow(ui::Context& context, report::ReportOutput& output, QWidget* parent)
    : QDialog(parent), m_context(context), m_output(output) {
    setObjectName(QStringLiteral("VatCheckWindow"));
    setWindowTitle(QStringLiteral("SPRAWDZENIE EWIDENCJI VAT"));
    resize(640, 360);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("LabelOkres"));
    m_heading->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListaUwag"));
    m_list->setAccessibleName(QStringLiteral("Wynik sprawdzenia ewidencji VAT"));
    m_list->setWordWrap(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* drukuj = ui::namedButton(this, "Drukuj", QStringLiteral("&Drukuj"),
                                   QStringLiteral("Podgląd lub wydruk wyniku sprawdzenia"));
    auto* zamknij =
        ui::namedButton(this, "Zamknij", QStringLiteral("&Zamknij"), QStringLiteral("Zamknięcie okna"));
    connect(drukuj, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { DrukujClick(); }); });
    connect(zamknij, &QPushButton::clicked, this, [this] { ZamknijClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(drukuj);
    buttons->addWidget(zamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
}

void VatCheckWindow::showLines(const PrintRequest& request, const QString& vehicle, const QStringList& lines,
                               bool direct) {
    m_request = request;
    m_direct = direct;
    m_vehicle = vehicle;
    m_lines = lines;
    m_heading->setText(vehicle + QLatin1Char('\n') + periodLine(request));
    // addItems appends, so without clearing, a second call would show the new lines below the old
    // ones while printing only the new.
    m_list->clear();
    m_list->addItems(lines);
}

void VatCheckWindow::DrukujClick() {
    m_output.show(vatCheckPages(m_request, m_vehicle, m_lines), m_direct);
}

void VatCheckWindow::ZamknijClick() {
    // Closing hides the dialog and ends its modal loop; its contents stay until the next
    // showLines.
    close();
}

} // namespace kilostan::reports
