/*
 * The button sets a message box can offer, and its possible answers.
 */
#pragma once

namespace pw {

enum class MessageButtons { ok, ok_cancel };
enum class MessageAnswer { ok, cancel };

}  // namespace pw
