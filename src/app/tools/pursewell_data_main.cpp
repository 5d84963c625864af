#include <iostream>
#include <string>
#include <vector>

#include "app/tools/data_tool.h"
#include "app/tools/huge_page_heap.h"

int main(int argc, char** argv) {
    pw::restart_with_huge_page_heap(argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return pw::run_data_tool(arguments, std::cout, std::cerr);
}
