#pragma once

#include <functional>
#include <variant>

#include "common/refusal.h"
#include "platform/device_dialog.h"
#include "platform/ui_seam.h"

namespace pw {

// What the confirm button ("确定", or the navigation bar's "ok") of a dialog does: read the
// dialog and check what it holds; on a refusal show its message and put the focus back on its
// field; else store the values and end the dialog.
template <typename Values, typename Field>
void on_confirm(DeviceDialog& dialog, std::function<CheckResult<Values, Field>()> read_and_check,
                std::function<int(Field)> control_of, std::function<void(const Values&)> store) {
    dialog.on_click(kIdOk, [&dialog, read_and_check = std::move(read_and_check),
                            control_of = std::move(control_of), store = std::move(store)] {
        const CheckResult<Values, Field> checked = read_and_check();
        if (const auto* refusal = std::get_if<Refusal<Field>>(&checked)) {
            ui_seam::show_message(&dialog, refusal->message);
            dialog.focus(control_of(refusal->field));
            return;
        }
        store(std::get<Values>(checked));
        dialog.end(kIdOk);
    });
}

}  // namespace pw
