#include "platform/ui/WindowFit.h"

#include "platform/ui/Hints.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace kilostan::ui {

namespace {

// Narrower than the controls of its scrolled body need, a window would hide some of them behind a
// side-scroll bar while the screen has room for all: when it shows first it takes the width they
// need, as far as its screen allows.
class WidenToBody : public QObject {
public:
    WidenToBody(QWidget* window, QScrollArea* scroll) : QObject(window), m_window(window), m_scroll(scroll) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show) {
            widen();
            deleteLater();
        }
        return false;
    }

private:
    void widen() {
        const int scrollBar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
        const int wanted =
            m_scroll->widget()->minimumSizeHint().width() + scrollBar + 2 * m_scroll->frameWidth();
        const int missing = wanted - m_scroll->viewport()->width();
        if (missing <= 0)
            return;
        const QRect screen = m_window->screen()->availableGeometry();
        m_window->resize(std::min(m_window->width() + missing, screen.width()), m_window->height());
        const int overhang = m_window->frameGeometry().right() - screen.right();
        if (overhang > 0)
            m_window->move(std::max(screen.left(), m_window->x() - overhang), m_window->y());
    }

    QWidget* m_window;
    QScrollArea* m_scroll;
};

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
    window->installEventFilter(new WidenToBody(window, scroll));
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
