#include "platform/ui/WindowFit.h"

#include "platform/ui/Hints.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace kilostan::ui {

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
