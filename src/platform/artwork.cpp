/*
 * Renders a named SVG from the Qt resources into a transparent pixmap.
 */
#include "platform/artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pw {

QString artwork_path(const QString& name) {
    return QStringLiteral(":/resources/artwork/%1.svg").arg(name);
}

QPixmap artwork_pixmap(const QString& name, QSize size, qreal pixel_ratio) {
    QPixmap pixmap(size * pixel_ratio);
    // Set before the painter opens: at ratio 2 a 16×16 size has 32×32 pixels, yet is still drawn
    // in 16×16 units.
    pixmap.setDevicePixelRatio(pixel_ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(artwork_path(name)).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

}  // namespace pw
