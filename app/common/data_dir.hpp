#pragma once
// Where the settings store and the analytics event log live: --data-dir, or the default data folder.
#include <filesystem>
#include <string>

namespace app {

std::filesystem::path resolveDataDir(const std::string& option);

}  // namespace app
