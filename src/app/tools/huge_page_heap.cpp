#include "app/tools/huge_page_heap.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace pw {

void restart_with_huge_page_heap(char** argv) {
    constexpr const char* kTunable = "glibc.malloc.hugetlb=1";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const std::string current = tunables ? tunables : "";
    // Already restarted, or chosen otherwise by whoever started us.
    if (current.find("glibc.malloc.hugetlb") != std::string::npos) return;
    const std::string wanted = current.empty() ? kTunable : current + ":" + kTunable;
    if (::setenv("GLIBC_TUNABLES", wanted.c_str(), 1) != 0) return;
    ::execv("/proc/self/exe", argv);
    // Not run again: go on as we are, without the setting.
    if (tunables) {
        ::setenv("GLIBC_TUNABLES", tunables, 1);
    } else {
        ::unsetenv("GLIBC_TUNABLES");
    }
}

}  // namespace pw
