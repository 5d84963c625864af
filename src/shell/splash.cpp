#include "shell/splash.h"

#include <QLabel>

#include "platform/artwork.h"
#include "platform/ui_seam.h"

namespace pw {

QWidget* create_splash(QWidget* client_area) {
    constexpr int kWidth = 174, kHeight = 108;
    auto* splash = new QLabel(client_area);
    splash->setObjectName(QStringLiteral("splash121"));
    // Centred on the client area; a negative offset becomes 0.
    const int x = std::max(0, (client_area->width() - kWidth) / 2);
    const int y = std::max(0, (client_area->height() - kHeight) / 2);
    splash->setGeometry(x, y, kWidth, kHeight);
    splash->setPixmap(artwork_pixmap(QStringLiteral("splash"), QSize(kWidth, kHeight),
                                     splash->devicePixelRatioF()));
    splash->show();
    return splash;
}

void show_splash(QWidget* client_area, int milliseconds) {
    QWidget* splash = create_splash(client_area);
    // Timer 1 of the handheld: the splash closes itself.
    ui_seam::pause(milliseconds);
    delete splash;
}

}  // namespace pw
