// The ZESTAWIENIA page of the register window.
#include "register/Ewid_pojazdy.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kilostan::reg {

// Needs m_pageZestawienia to exist, as it owns the button and the layout. The button is only a
// notice, hidden at first; the stretch below it keeps it at the top.
void TEwidencja_przejazdow::buildZestawieniaPage() {
    m_proszeCzekac = new QPushButton(QStringLiteral("Proszę czekać! Wyliczam dane do zestawienia"), m_pageZestawienia);
    m_proszeCzekac->setObjectName(QStringLiteral("BitBtnProszeCzekac"));
    m_proszeCzekac->hide();
    auto* layout = new QVBoxLayout(m_pageZestawienia);
    layout->addWidget(m_proszeCzekac, 0, Qt::AlignCenter);
    layout->addStretch();
}

} // namespace kilostan::reg
