#include "platform/ui/WindowFit.h"

#include "platform/ui/Hints.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace kilostan::ui {

namespace {

// Narrower than the controls of its scrolled body need, a window would hide some of them behind a
// side-scroll bar while the screen has room for all: it keeps the width they need as its least,
// as far as its screen allows, and scrolls sideways only on a screen narrower than that.
void keepRoomForAllSideBySide(QWidget* window, int missing) {
    if (missing <= 0 || !window->isVisible())
        return;
    const QRect screen = window->screen()->availableGeometry();
    window->setMinimumWidth(std::min(window->width() + missing, screen.width()));
    const int overhang = window->frameGeometry().right() - screen.right();
    if (overhang > 0)
        window->move(std::max(screen.left(), window->x() - overhang), window->y());
}

} // namespace

QVBoxLayout* scrolledBody(QWidget* window) {
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("ScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("Body"));
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    QObject::connect(scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, window,
                     [window](int, int missing) { keepRoomForAllSideBySide(window, missing); });
    return new QVBoxLayout(body);
}

void resizeWithinScreen(QWidget* window, QSize size) {
    const QSize room = window->screen()->availableGeometry().size() - QSize(0, kTitleBarHeight);
    window->resize(size.boundedTo(room));
}

void fitColumnsToContents(QTableView* table) {
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
}

QLabel* addStatusLine(QWidget* window) {
    auto* line = new QStatusBar(window);
    line->setObjectName(kOwnStatusLine);
    line->setSizeGripEnabled(false);
    showAsStatusLine(line);
    auto* notice = new QLabel(line);
    notice->setObjectName(QStringLiteral("LabelKomunikat"));
    line->addWidget(notice, 1);
    if (auto* layout = qobject_cast<QBoxLayout*>(window->layout()))
        layout->addWidget(line);
    return notice;
}

} // namespace kilostan::ui
