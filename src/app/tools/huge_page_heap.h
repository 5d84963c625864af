#pragma once

namespace pw {

// Runs the program again, once, with glibc's heap on transparent huge pages: loading a data file
// makes tens of thousands of small records, and a page fault per 2 MiB of heap instead of per
// 4 KiB halves the time of every command. glibc reads the setting only when a process starts.
// Returns when the heap is already set up so, or when the program cannot be run again.
void restart_with_huge_page_heap(char** argv);

}  // namespace pw
