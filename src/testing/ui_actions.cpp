#include "testing/ui_actions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/menu_bar.h"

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
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
        });
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void finish_deferred_deletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace pw::testing
