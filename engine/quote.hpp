#pragma once
// Text that came from outside (a script line, an option, a URL, a stored key) shown in a message: in
// double quotes, with control bytes and quotes escaped so it cannot move the cursor or forge a second
// log line, and cut to a readable length.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// "text" with \n, \t, \r, \\, \" and \xNN for other control bytes; longer input ends in "..." after
// maxBytes of it.
std::string quote(std::string_view text, size_t maxBytes = 80);

}  // namespace engine
