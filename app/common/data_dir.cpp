#include "app/common/data_dir.hpp"

#include "engine/settings_store.hpp"

namespace app {

std::filesystem::path resolveDataDir(const std::string& option) {
    if (!option.empty()) return option;
    return engine::SettingsStore::defaultPath().parent_path();
}

}  // namespace app
