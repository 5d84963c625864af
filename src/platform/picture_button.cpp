#include "platform/picture_button.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/artwork.h"

namespace pw {

PictureButton::PictureButton(QWidget* parent, int id, const QString& artwork, const QRect& geometry)
    : QAbstractButton(parent), id_(id), artwork_(artwork_path(artwork)) {
    setObjectName(QStringLiteral("control0x%1").arg(id, 0, 16));
    setGeometry(geometry);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QSvgRenderer renderer(artwork_);
    QRectF target(QPointF(0, 0), QSizeF(size()));
    if (isDown()) target.translate(1, 1);  // a pressed picture sinks a little
    renderer.render(&painter, target);
}

}  // namespace pw
