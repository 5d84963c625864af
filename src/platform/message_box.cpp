#include "platform/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "platform/caption_bar.h"
#include "platform/device_metrics.h"
#include "platform/qt_text.h"

namespace pw {
namespace {

constexpr int kScreenMargin = 4;  // between the box and the screen's edges
constexpr int kPadding = 8;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 64;
constexpr int kButtonHeight = 22;
constexpr int kNarrowest = 150;

// The part of the client area the menu bar leaves free, in screen coordinates.
QRect free_client_area() {
    return {0, kNavigationBarHeight, kScreenWidth,
            kScreenHeight - kNavigationBarHeight - kMenuBarHeight};
}

QStyle::StandardPixmap pixmap_of(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::warning:
            return QStyle::SP_MessageBoxWarning;
        case MessageIcon::error:
            return QStyle::SP_MessageBoxCritical;
        case MessageIcon::information:
        case MessageIcon::none:
            break;
    }
    return QStyle::SP_MessageBoxInformation;
}

QLabel* make_icon(MessageIcon icon, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Drawn for the screen's pixel ratio, so that it is as sharp as the text when scaled.
    label->setPixmap(QApplication::style()
                         ->standardIcon(pixmap_of(icon))
                         .pixmap(QSize(kIconSize, kIconSize), qApp->devicePixelRatio()));
    label->setFixedSize(kIconSize, kIconSize);
    return label;
}

QPushButton* make_button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    // Enter presses the button with the focus, as on the device.
    button->setAutoDefault(true);
    return button;
}

// The text's width on one line, as far as the screen allows: short messages get a small box.
int text_width_wanted(const QLabel& label, int widest) {
    const QFontMetrics metrics(label.font());
    int wanted = 0;
    for (const QString& line : label.text().split(QLatin1Char('\n')))
        wanted = std::max(wanted, metrics.horizontalAdvance(line) + 2);
    return std::min(wanted, widest);
}

struct FrameLayout {
    QRect frame;  // in the screen
    QRect text;   // in the frame
};

// As narrow as a short text allows and as tall as the text needs, up to the free client area,
// where the box stands centred. Without an icon the text starts at the padding.
FrameLayout frame_layout(const QLabel& text, bool with_icon) {
    const QRect area =
        free_client_area().adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin);
    const int text_left = with_icon ? kPadding + kIconSize + kPadding : kPadding;
    const int text_width = std::max(text_width_wanted(text, area.width() - text_left - kPadding),
                                    kNarrowest - text_left - kPadding);
    const int width = text_left + text_width + kPadding;
    const int fixed_height = kNavigationBarHeight + 3 * kPadding + kButtonHeight;
    // A text taller than the screen scrolls inside the box.
    const int text_height =
        std::min(std::max(text.heightForWidth(text_width), with_icon ? kIconSize : 0),
                 area.height() - fixed_height);
    const int height = fixed_height + text_height;
    return {{area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2, width,
             height},
            {text_left, kNavigationBarHeight + kPadding, text_width, text_height}};
}

QScrollArea* make_text_area(QLabel* text, QWidget* frame) {
    auto* scroller = new QScrollArea(frame);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setWidget(text);
    // The frame's white shows through.
    scroller->viewport()->setAutoFillBackground(false);
    text->setAutoFillBackground(false);
    return scroller;
}

}  // namespace

DeviceMessageBox::DeviceMessageBox(QWidget* device_screen, const UserMessage& message,
                                   MessageButtons buttons)
    : QWidget(device_screen),
      caption_(to_qstring(message.caption)),
      text_(to_qstring(message.text)) {
    setObjectName(QStringLiteral("message_box"));
    setGeometry(0, 0, kScreenWidth, kScreenHeight);
    frame_ = build_frame(message, buttons);
    connect(ok_, &QPushButton::clicked, this, [this] { press(MessageAnswer::ok); });
    if (cancel_)
        connect(cancel_, &QPushButton::clicked, this, [this] { press(MessageAnswer::cancel); });
    ok_->setFocus();
}

QWidget* DeviceMessageBox::build_frame(const UserMessage& message, MessageButtons buttons) {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("message_frame"));
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(
        QStringLiteral("#message_frame { background: white; border: 1px solid #1f4e8c; }"));
    auto* text = new QLabel(text_);
    text->setWordWrap(true);
    const bool with_icon = message.icon != MessageIcon::none;
    const FrameLayout layout = frame_layout(*text, with_icon);
    frame->setGeometry(layout.frame);
    make_caption_bar(caption_, frame)
        ->setGeometry(0, 0, layout.frame.width(), kNavigationBarHeight);
    if (with_icon) make_icon(message.icon, frame)->move(kPadding, kNavigationBarHeight + kPadding);
    make_text_area(text, frame)->setGeometry(layout.text);
    ok_ = make_button(QStringLiteral("确定"), frame);
    if (buttons == MessageButtons::ok_cancel) cancel_ = make_button(QStringLiteral("取消"), frame);
    place_buttons(layout.frame.size());
    return frame;
}

// "确定" alone, or "确定" and "取消" side by side, centred at the foot of the box.
void DeviceMessageBox::place_buttons(QSize frame) {
    const int buttons_width = cancel_ ? 2 * kButtonWidth + kPadding : kButtonWidth;
    const int top = frame.height() - kPadding - kButtonHeight;
    ok_->move((frame.width() - buttons_width) / 2, top);
    if (cancel_) cancel_->move(ok_->x() + kButtonWidth + kPadding, top);
}

QRect DeviceMessageBox::frame_geometry() const {
    return frame_->geometry().translated(geometry().topLeft());
}

QString DeviceMessageBox::caption() const {
    return caption_;
}

QString DeviceMessageBox::text() const {
    return text_;
}

QPushButton* DeviceMessageBox::button(MessageAnswer answer) const {
    return answer == MessageAnswer::ok ? ok_ : cancel_;
}

void DeviceMessageBox::press(MessageAnswer answer) {
    if (answer_) return;
    answer_ = answer;
    emit answered(answer);
}

void DeviceMessageBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            press(cancel_ && cancel_->hasFocus() ? MessageAnswer::cancel : MessageAnswer::ok);
            return;
        case Qt::Key_Escape:
            press(cancel_ ? MessageAnswer::cancel : MessageAnswer::ok);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

// The focus moves between the box's own buttons only: the screen beneath waits.
bool DeviceMessageBox::focusNextPrevChild(bool) {
    if (cancel_) (ok_->hasFocus() ? cancel_ : ok_)->setFocus();
    return true;
}

}  // namespace pw
