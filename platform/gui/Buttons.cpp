#include "platform/gui/Buttons.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace qv {

QPixmap faded(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 3);
        }
    }
    QPixmap out = QPixmap::fromImage(image);
    out.setDevicePixelRatio(pixmap.devicePixelRatio());
    return out;
}

namespace {
// The copy and print pictures, drawn on a 32 x 32 grid and scaled to side.
QPixmap drawnPicture(QStyle::StandardPixmap icon, int side, qreal ratio)
{
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 32.0, side / 32.0);
    const QColor ink(0x20, 0x20, 0x20);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (icon == kCopyPicture) {
        // Two sheets, the copy laid over the original.
        p.setBrush(QColor(0xd8, 0xe4, 0xf4));
        p.drawRect(QRectF(4, 3, 16, 20));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12, 9, 16, 20));
        p.setPen(QPen(QColor(0x10, 0x50, 0xc0), 1.6));
        for (qreal y : {15.0, 19.0, 23.0})
            p.drawLine(QPointF(15, y), QPointF(25, y));
    } else {
        // A printer: the sheet going in, the body, and the printed sheet coming out.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 9));
        p.setBrush(QColor(0x70, 0x78, 0x88));
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 19, 16, 10));
        p.setPen(QPen(ink, 1.2));
        for (qreal y : {23.0, 26.0})
            p.drawLine(QPointF(11, y), QPointF(21, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0xc0, 0x30));
        p.drawEllipse(QPointF(25, 15), 1.6, 1.6);
    }
    return pixmap;
}

// The icons already drawn for the current style and pixel ratio. It lives as long as the
// application, so no pixmap outlives it.
class IconCache : public QObject {
public:
    using QObject::QObject;
    QHash<int, QIcon> icons;
    QStyle *style = nullptr;
    qreal ratio = 0;
};

IconCache &iconCache()
{
    static QPointer<IconCache> cache;
    if (!cache)
        cache = new IconCache(qApp);
    QStyle *style = QApplication::style();
    const qreal ratio = qApp->devicePixelRatio();
    if (cache->style != style || cache->ratio != ratio) {
        cache->icons.clear();
        cache->style = style;
        cache->ratio = ratio;
    }
    return *cache;
}
}  // namespace

QIcon standardButtonIcon(QStyle::StandardPixmap icon)
{
    // A window makes dozens of these buttons: each icon is drawn and faded once.
    IconCache &cache = iconCache();
    if (const auto known = cache.icons.constFind(icon); known != cache.icons.cend())
        return *known;
    const bool drawn = icon == kCopyPicture || icon == kPrintPicture;
    const QIcon base = drawn ? QIcon() : QApplication::style()->standardIcon(icon);
    QIcon out;
    for (int side : {16, 20, 24, 26, 32, 48}) {
        const QPixmap normal =
            drawn ? drawnPicture(icon, side, cache.ratio) : base.pixmap(QSize(side, side), QIcon::Normal);
        if (normal.isNull())
            continue;
        out.addPixmap(normal, QIcon::Normal);
        out.addPixmap(faded(normal), QIcon::Disabled);
    }
    cache.icons.insert(icon, out);
    return out;
}

QPushButton *commandButton(const QString &name, const QString &caption, const QString &tip, QStyle::StandardPixmap icon,
                           QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    // A caption is what the button is called; the tooltip then only describes it.
    if (caption.isEmpty()) {
        b->setAccessibleName(tip);
        b->setIcon(standardButtonIcon(icon));
    }
    return b;
}

QToolButton *iconButton(QWidget *parent, const QString &name, const QString &tip, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setIcon(standardButtonIcon(icon));
    return b;
}

}  // namespace qv
