#pragma once
// The game's version, set in CMakeLists.txt's project(), and the commit it was built from ("unknown"
// outside git); both made at build time, so they never go stale after a commit.
#include <string>

namespace app {

const char* versionNumber();  // "0.1"
const char* versionCommit();  // a short commit id, or "unknown"

// "horserace 0.1 (commit 0123456789ab)": what --version prints and the first line of every log.
std::string versionLine();

}  // namespace app
