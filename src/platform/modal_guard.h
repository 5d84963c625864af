#pragma once

#include <QPointer>
#include <QWidget>

namespace pw {

// While a dialog or message box is up, it alone takes input: taps, wheel turns and keys meant for
// any other part of the device screen (the menu bar, picture buttons, lists, combos) are dropped,
// as the handheld's modal loop did. Screens beneath would otherwise be replaced under a dialog
// that still holds their records. Guards nest: the newest one is the one that takes input. The
// input panel and its keyboard button stay usable, for they type into the dialog; popups and
// file choices opened from the dialog are windows of their own and work as usual. When the guard
// ends, the focus goes back to where it was before (the field of the dialog beneath), so that
// keys work there at once.
class ModalGuard {
  public:
    explicit ModalGuard(QWidget* modal);
    ~ModalGuard();
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

  private:
    QPointer<QWidget> focus_before_;
};

// The widget that takes input now, or none when no dialog or message box is up.
QWidget* modal_widget();

}  // namespace pw
