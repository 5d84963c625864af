#include "platform/device_style.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "platform/artwork.h"
#include "platform/device_metrics.h"

namespace pw {

void apply_device_style() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(kFontPixelSize);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(artwork_path(QStringLiteral("program_icon"))));
}

}  // namespace pw
