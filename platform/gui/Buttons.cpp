#include "platform/gui/Buttons.h"

#include <QApplication>
#include <QHash>
#include <QImage>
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
    const QIcon base = QApplication::style()->standardIcon(icon);
    QIcon out;
    for (int side : {16, 20, 24, 26, 32, 48}) {
        const QPixmap normal = base.pixmap(QSize(side, side), QIcon::Normal);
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
    if (!tip.isEmpty()) {
        b->setToolTip(tip);
        b->setAccessibleName(tip);
    }
    if (caption.isEmpty())
        b->setIcon(standardButtonIcon(icon));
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
