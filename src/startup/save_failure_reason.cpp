#include "startup/save_failure_reason.h"

#include "common/system_error_reason.h"

namespace pw {
namespace {

// The system's reason in brackets; nothing when the refusal was our own.
std::u16string bracketed_system_reason(int error) {
    return error == 0 ? std::u16string() : u"（" + system_error_reason(error) + u"）";
}

}  // namespace

std::u16string save_failure_reason(const SaveResult& result) {
    const std::u16string why = bracketed_system_reason(result.system_error);
    switch (result.step) {
        case SaveStep::keep_unloaded:
            // In the words the start used when it could not keep the file aside.
            return u"未能读入的原文件无法另存为PWELL.DAT.damaged" + why + u"，程序不会覆盖它";
        case SaveStep::not_loaded:
            return u"数据尚未读入";
        case SaveStep::write:
            break;
    }
    return system_error_reason(result.system_error);
}

UserMessage missing_backup_message(const FileProblem& problem) {
    return {u"无法备份数据文件" + bracketed_system_reason(problem.system_error) +
                u"。修改已保存，但修改前的数据没有备份。",
            u"提醒", MessageIcon::warning};
}

}  // namespace pw
