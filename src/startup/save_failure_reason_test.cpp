/*
 * Compares the whole Chinese text of a refused save and of a save without its backup, so a change
 * in punctuation or in the system reason's wording fails here too.
 */
#include "startup/save_failure_reason.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace pw {
namespace {

TEST(SaveFailureReason, TellsTheRefusedStepAndTheSystemsReason) {
    struct Case {
        SaveStep step;
        int system_error;
        std::u16string reason;
    };
    // Error 0 reads differently by step: a write says 未知错误, while keep_unloaded drops the brackets
    // with the reason.
    const Case cases[] = {
        {SaveStep::write, ENOSPC, u"磁盘已满"},
        {SaveStep::write, 0, u"未知错误"},
        {SaveStep::keep_unloaded, EACCES,
         u"未能读入的原文件无法另存为PWELL.DAT.damaged（没有权限），程序不会覆盖它"},
        {SaveStep::keep_unloaded, 0,
         u"未能读入的原文件无法另存为PWELL.DAT.damaged，程序不会覆盖它"},
        {SaveStep::not_loaded, 0, u"数据尚未读入"},
    };
    for (const Case& c : cases) {
        // Step and error are both traced, since write and keep_unloaded each fill two rows and the
        // step alone would not tell which one failed.
        SCOPED_TRACE(static_cast<int>(c.step));
        SCOPED_TRACE(c.system_error);
        const SaveResult result{
            .error = "the English detail", .system_error = c.system_error, .step = c.step};
        EXPECT_EQ(save_failure_reason(result), c.reason);
    }
}

TEST(SaveFailureReason, AMissingBackupIsAWarningWithTheSystemsReason) {
    EXPECT_EQ(
        missing_backup_message({"detail", ENOTDIR}),
        (UserMessage{
            u"无法备份数据文件（路径中有一项不是文件夹）。修改已保存，但修改前的数据没有备份。",
            u"提醒", MessageIcon::warning}));
    EXPECT_EQ(missing_backup_message({"detail", 0}).text,
              u"无法备份数据文件。修改已保存，但修改前的数据没有备份。");
}

}  // namespace
}  // namespace pw
