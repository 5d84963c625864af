/*
 * Turns menu, button and combo choices into simulated mouse clicks, so the widgets' own handlers
 * run as for a user, and reads back message and item texts. A failed ASSERT returns only from the
 * helper, so the calling test goes on after it.
 */
#include "testing/ui_actions.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/device_dialog.h"
#include "platform/menu_bar.h"
#include "platform/ui_seam.h"

namespace pw::testing {

void choose_from_menu_bar(MenuBar& bar, int command) {
    QToolButton* button = bar.button_of(command);
    ASSERT_NE(button, nullptr) << "menu bar " << bar.number() << " has no command " << command;
    if (QAction* item = bar.popup_item_of(command)) {
        // The press opens the popup and waits in it; the tap on the item comes from inside.
        QTimer::singleShot(0, [item] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) {
                ADD_FAILURE() << "the popup did not open";
                return;
            }
            // The item's rectangle is in the popup's own coordinates, which mouseClick expects.
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
        });
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void retype(DeviceDialog& dialog, int id, const QString& keys) {
    dialog.set_text(id, QString());
    dialog.type(id, keys);
}

void tap(DeviceDialog& dialog, int id) {
    QWidget* control = dialog.control(id);
    ASSERT_NE(control, nullptr) << "dialog " << dialog.number() << " has no control " << id;
    QTest::mouseClick(control, Qt::LeftButton);
}

std::vector<std::u16string> shown_message_texts() {
    std::vector<std::u16string> texts;
    for (const ShownMessage& shown : ui_seam::shown_messages()) texts.push_back(shown.message.text);
    return texts;
}

void choose_combo_item(QComboBox& combo, int index) {
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    ASSERT_TRUE(list->isVisible()) << "the combo's list did not open";
    // visualRect answers in viewport coordinates, so the click below goes to the viewport rather
    // than to the view.
    const QRect item = list->visualRect(list->model()->index(index, combo.modelColumn()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

QStringList items_of(DeviceDialog& dialog, int id) {
    auto* list = qobject_cast<QComboBox*>(dialog.control(id));
    QStringList items;
    // When the control is null or something other than a combo box, list is null and the result
    // stays empty.
    for (int i = 0; list && i < list->count(); ++i) items << list->itemText(i);
    return items;
}

void finish_deferred_deletes() {
    // The null receiver covers the objects of this thread; only deferred deletes are delivered, so
    // other posted events keep waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace pw::testing
