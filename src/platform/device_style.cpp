#include "platform/device_style.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/artwork.h"
#include "platform/device_metrics.h"

namespace pw {

void apply_device_style() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(kFontPixelSize);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(artwork_path(QStringLiteral("program_icon"))));
    // The handheld speaks simplified Chinese: month and day names, and Qt's own standard texts.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace pw
