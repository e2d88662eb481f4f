/*
 * Joins two C strings into one line; starting from std::string makes + concatenate.
 */
#include "app/common/version.hpp"

namespace app {

std::string versionLine() {
    return std::string("horserace ") + versionNumber() + " (commit " + versionCommit() + ")";
}

}  // namespace app
