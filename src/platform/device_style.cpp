#include "platform/device_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyle>
#include <QTranslator>

#include "platform/artwork.h"
#include "platform/device_metrics.h"

namespace pw {
namespace {

// The handheld's list cells hold their text with a pixel to spare: a date "2026-12-13" fits the
// 65-dot date column. The desktop style's focus-frame margin would cut it to "2026-12…".
class DeviceLook : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin && qobject_cast<const QAbstractItemView*>(widget))
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

void apply_device_style() {
    QApplication::setStyle(new DeviceLook(QStringLiteral("Fusion")));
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
