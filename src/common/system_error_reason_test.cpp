/*
 * Checks the reason for known error numbers and the fallback for numbers outside the table, one
 * positive and one negative.
 */
#include "common/system_error_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace pw {
namespace {

TEST(SystemErrorReason, TellsTheUserWhatTheSystemRefusedInChinese) {
    const std::pair<int, std::u16string> cases[] = {
        {ENOSPC, u"磁盘已满"},
        {EDQUOT, u"磁盘已满"},
        {EACCES, u"没有权限"},
        {EPERM, u"没有权限"},
        {EROFS, u"磁盘只读"},
        {ENOTDIR, u"路径中有一项不是文件夹"},
        {EISDIR, u"同名的文件夹已存在"},
        {ENOENT, u"找不到文件或文件夹"},
        {ENAMETOOLONG, u"文件路径太长"},
        {ELOOP, u"符号链接层数过多"},
        {ENOMEM, u"内存不足"},
        {EIO, u"磁盘读写出错"},
        {EBUSY, u"文件正在使用中"},
        {EMFILE, u"打开的文件过多"},
        {ENFILE, u"打开的文件过多"},
        {0, u"未知错误"},
        // Any other number is shown as it is, for whoever helps the user.
        {9999, u"系统错误（错误号9999）"},
        {-5, u"系统错误（错误号-5）"},
    };
    for (const auto& [error, reason] : cases) {
        // The trace adds the system's own wording to a failure, which is easier to place than a
        // bare number; 0 is no error, so it is labelled by hand.
        SCOPED_TRACE(error == 0 ? "none" : std::strerror(error));
        EXPECT_EQ(system_error_reason(error), reason);
    }
}

}  // namespace
}  // namespace pw
