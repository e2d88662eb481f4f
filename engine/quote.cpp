#include "engine/quote.hpp"

#include <fmt/format.h>

namespace engine {

std::string quote(std::string_view text, size_t maxBytes) {
    const bool cut = text.size() > maxBytes;
    if (cut) text = text.substr(0, maxBytes);
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            default:
                // Bytes of 0x80 and up pass: they are UTF-8, and a terminal acts on none of them alone.
                if (byte < 0x20 || byte == 0x7f)
                    out += fmt::format("\\x{:02x}", byte);
                else
                    out += ch;
        }
    }
    out += cut ? "\"..." : "\"";
    return out;
}

}  // namespace engine
