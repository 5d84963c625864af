/*
 * Builds the message in the fixed shape first line, line break, 原因：, reason, 。 so the reason must
 * bring no closing stop itself.
 */
#include "shell/save_failure_message.h"

#include <iostream>

#include "startup/save_failure_reason.h"

namespace pw {

UserMessage save_failure_message(const std::u16string& first_line, const std::u16string& caption,
                                 const SaveResult& saved) {
    std::cerr << "pursewell: " << saved.error << "\n";
    return {first_line + u"\n原因：" + save_failure_reason(saved) + u"。", caption,
            MessageIcon::error};
}

}  // namespace pw
