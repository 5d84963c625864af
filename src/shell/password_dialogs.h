#pragma once

#include <functional>

#include "store/data_file.h"
#include "store/store.h"

class QWidget;

namespace pw {

enum class PromptResult { passed, cancelled };

// The start-up prompt (dialog 116): asks until the password matches or the user cancels.
PromptResult run_password_prompt(QWidget* screen, const Store& store);

// The set-password dialog (dialog 118): two equal texts set the password (two empty ones remove
// it) and `save` the data file at once, so that the password holds whatever ends the program.
void run_set_password_dialog(QWidget* screen, Store& store,
                             const std::function<SaveResult()>& save);

}  // namespace pw
