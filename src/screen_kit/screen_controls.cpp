/*
 * Creates the buttons and drop-downs that screens put above their lists. Both functions make the
 * control as a child of the host's client area, connect it with the screen as context, and finish
 * in one shared helper.
 */
#include "screen_kit/screen_controls.h"

#include <QComboBox>
#include <QPushButton>

namespace pw {
namespace {

// The id goes into the name in lower-case hex: 40079 gives "button0x9c8f". show() is needed
// because a child added to a visible parent stays hidden.
void place_on_screen(ScreenHost& host, QWidget* control, const QString& kind, int id, QRect place) {
    control->setObjectName(kind + QStringLiteral("0x") + QString::number(id, 16));
    control->setGeometry(place);
    control->show();
    host.add_to_screen(control);
}

}  // namespace

void add_screen_button(ScreenHost& host, QObject* screen, int id, const QString& text, QRect place,
                       std::function<void()> clicked) {
    auto* button = new QPushButton(text, host.client());
    QObject::connect(button, &QPushButton::clicked, screen, std::move(clicked));
    place_on_screen(host, button, QStringLiteral("button"), id, place);
}

void add_screen_combo(ScreenHost& host, QObject* screen, int id, const QStringList& items,
                      QRect place, std::function<void(int index)> activated) {
    auto* combo = new QComboBox(host.client());
    combo->addItems(items);
    QObject::connect(combo, &QComboBox::activated, screen, std::move(activated));
    place_on_screen(host, combo, QStringLiteral("combo"), id, place);
}

}  // namespace pw
