// Fuzzes the script language: parsing a whole script, then checking its calls and ad lines against the
// game's own operation table and ad profile, as the runner does before any frame.
#include <cstdint>
#include <string>

#include "app/common/game_bindings.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const app::OperationTable operations = app::gameOperations();
    static const app::GameControls controls = app::gameControls(nullptr);
    const app::ParsedScript parsed = app::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (parsed.script) app::validateScript(*parsed.script, operations, controls);
    return 0;
}
