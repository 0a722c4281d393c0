/*
 * Puts off making an icon until it is first painted, measured or turned into a pixmap. The
 * engine's drawing and size calls go through icon(), which runs the maker once, keeps the result
 * and lets it do the work. lazyStandardIcon supplies a maker that asks a style for the picture.
 */
#include "platform/ui/LazyIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace kilostan::ui {

namespace {

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("KilostanLazyIcon"); }
    // A copy taken before the first use carries the maker and will run it for itself; a later one
    // shares the finished icon.
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& icon() {
        if (!m_icon) {
            m_icon = m_make();
            // Frees whatever the maker captured.
            m_make = nullptr;
        }
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon lazyIcon(std::function<QIcon()> make) {
    return QIcon(new LazyIconEngine(std::move(make)));
}

QIcon lazyStandardIcon(QStyle::StandardPixmap picture, const QWidget* widget) {
    // The widget may be destroyed before the first use; the application's style then serves.
    return lazyIcon([picture, widget = QPointer<const QWidget>(widget)] {
        return (widget ? widget->style() : QApplication::style())->standardIcon(picture, nullptr, widget);
    });
}

} // namespace kilostan::ui
