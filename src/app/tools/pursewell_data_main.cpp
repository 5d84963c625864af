#include <iostream>
#include <string>
#include <vector>

#include "app/tools/data_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return pw::run_data_tool(arguments, std::cout, std::cerr);
}
