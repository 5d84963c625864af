#include <iostream>
#include <string>
#include <vector>

#include "app/tools/data_tool.h"
#include "app/tools/exit_codes.h"
#include "app/tools/huge_page_heap.h"

int main(int argc, char** argv) {
    pw::restart_with_huge_page_heap(argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "--version") {
        std::cout << "pursewell-data " PURSEWELL_VERSION "\n";
        return pw::kDone;
    }
    // The tool answers a wrong command with its whole usage; a stray option before any command
    // gets the short answer that other programs give.
    if (!arguments.empty() && arguments[0].starts_with("-") && arguments[0] != "--help" &&
        arguments[0] != "-h") {
        std::cerr << "pursewell-data: unknown option " << arguments[0]
                  << "\nTry 'pursewell-data --help' for more information.\n";
        return pw::kUsageError;
    }
    return pw::run_data_tool(arguments, std::cout, std::cerr);
}
