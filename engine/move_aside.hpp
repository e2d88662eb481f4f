#pragma once
// Moving a damaged file out of the way while keeping it to look at later: the file and any companion
// files (such as "<file>-wal") go to the first free name "<file><tag>", "<file><tag>.1", ... so that
// nothing already there is ever overwritten.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct MovedAside {
    std::filesystem::path path;  // where the file now is
    std::string error;           // empty when the file and all its companions were moved
};

// companionSuffixes name files "<file><suffix>" that travel with file, to "<new name><suffix>".
MovedAside moveAside(const std::filesystem::path& file, std::string_view tag,
                     std::initializer_list<std::string_view> companionSuffixes);

}  // namespace engine
