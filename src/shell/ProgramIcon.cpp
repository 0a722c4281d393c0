#include "shell/ProgramIcon.h"

#include <QDir>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <optional>

namespace kilostan::shell {
namespace {

// The icon's pictures by their size, each read only when a window system asks for one: a start
// that draws no icon (or only a small one) reads no large picture.
class PicturesBySize : public QIconEngine {
public:
    explicit PicturesBySize(QMap<int, QString> files) : m_files(std::move(files)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : m_files.keys())
            sizes << QSize(size, size);
        return sizes;
    }
    bool isNull() override { return m_files.isEmpty(); }
    QIconEngine* clone() const override { return new PicturesBySize(m_files); }

private:
    // The pictures read on the first request; the one nearest the size asked for is drawn.
    QIcon& icon() {
        if (!m_icon) {
            m_icon.emplace();
            for (auto file = m_files.cbegin(); file != m_files.cend(); ++file)
                m_icon->addFile(file.value(), QSize(file.key(), file.key()));
        }
        return *m_icon;
    }

    QMap<int, QString> m_files;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon programIcon() {
    // The build renders the one drawing into these pictures, one per size, named by it
    // ("kilostan-48.png").
    static const QRegularExpression sized(QStringLiteral("-(\\d+)\\.png$"));
    const QDir pictures(QStringLiteral(":/icons"));
    QMap<int, QString> files;
    for (const QString& name : pictures.entryList(QDir::Files))
        if (const QRegularExpressionMatch match = sized.match(name); match.hasMatch())
            files.insert(match.captured(1).toInt(), pictures.filePath(name));
    return QIcon(new PicturesBySize(files));
}

} // namespace kilostan::shell
