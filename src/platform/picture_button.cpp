#include "platform/picture_button.h"

#include <QKeyEvent>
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
    // A keyboard user sees which picture Space or Return presses.
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Return presses a picture as Space does, as on the handheld's action key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace pw
