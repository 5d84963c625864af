#include "platform/device_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QTranslator>

#include "platform/artwork.h"
#include "platform/device_metrics.h"

namespace pw {
namespace {

// The handheld's ways over the desktop style: list cells, focus frames, closed drop-down lists.
class DeviceLook : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    // The handheld's list cells hold their text with a pixel to spare: a date "2026-12-13" fits
    // the 65-dot date column. The desktop style's focus-frame margin would cut it to "2026-12…".
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin && qobject_cast<const QAbstractItemView*>(widget))
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // The desktop style marks focus faintly, and only after a key moved it; the handheld's
    // dotted frame shows which button Return presses and which box Space ticks, however the
    // focus got there. A list keeps its own mark: its selected row.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect || qobject_cast<const QAbstractItemView*>(widget)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        draw_focus_frame(painter, option->rect, option->palette);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ComboBoxLabel) {
            draw_combo_label(option, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        // The desktop style draws no focus frame on a push button.
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            draw_focus_frame(painter, subElementRect(SE_PushButtonFocusRect, option, widget),
                             option->palette);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // Nor on a drop-down list that takes no typing: the frame goes round its text.
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control == CC_ComboBox && box && !box->editable && (box->state & State_HasFocus)) {
            draw_focus_frame(painter,
                             subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget),
                             box->palette);
        }
    }

  private:
    static void draw_focus_frame(QPainter* painter, const QRect& frame, const QPalette& palette) {
        painter->save();
        painter->setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    // A closed drop-down list shows a name too long for it cut with "…", as lists do.
    void draw_combo_label(const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (!box || box->editable) {
            QProxyStyle::drawControl(CE_ComboBoxLabel, option, painter, widget);
            return;
        }
        QStyleOptionComboBox elided = *box;
        const QRect room = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
        elided.currentText =
            box->fontMetrics.elidedText(box->currentText, Qt::ElideRight, room.width() - 2);
        QProxyStyle::drawControl(CE_ComboBoxLabel, &elided, painter, widget);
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
