/*
 * Looks an error number up in a fixed table of short Chinese reasons and falls back to a text that
 * carries the number itself.
 */
#include "common/system_error_reason.h"

#include <cerrno>

#include "common/number_text.h"

namespace pw {
namespace {

struct Reason {
    int error;
    // Points at a string literal, so nothing has to be freed.
    const char16_t* text;
};

// What the user can act on: make room, fix permissions, move the data folder.
constexpr Reason kReasons[] = {
    {0, u"未知错误"},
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
    {ENOLCK, u"文件系统不支持加锁"},
    {EOPNOTSUPP, u"文件系统不支持加锁"},
};

}  // namespace

std::u16string system_error_reason(int error) {
    for (const Reason& reason : kReasons) {
        if (reason.error == error) return reason.text;
    }
    // Numbers without a row keep their digits, sign included, so the error can still be
    // identified.
    return u"系统错误（错误号" + count_text(error) + u"）";
}

}  // namespace pw
