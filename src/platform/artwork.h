#pragma once

#include <QPixmap>
#include <QString>

namespace pw {

// The program's SVG artwork by name (resources/artwork/NAME.svg).
QString artwork_path(const QString& name);

// The artwork drawn at this size, sharp at the screen's pixel ratio.
QPixmap artwork_pixmap(const QString& name, QSize size, qreal pixel_ratio);

}  // namespace pw
