// Fuzzes the command line: the input's lines are the arguments.
#include <cstdint>
#include <string>
#include <vector>

#include "app/common/options.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    app::parseOptions(args);
    return 0;
}
