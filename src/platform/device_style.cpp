#include "platform/device_style.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "platform/device_metrics.h"

namespace pw {

void apply_device_style() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(kFontPixelSize);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/artwork/program_icon.svg")));
}

}  // namespace pw
