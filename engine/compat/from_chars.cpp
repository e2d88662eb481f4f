#include "engine/compat/from_chars.hpp"

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace engine {

#if defined(__cpp_lib_to_chars)

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

// strtod takes more than std::from_chars does (leading space, '+', hexadecimal), so what only strtod
// takes is turned away before it looks.
std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        return {first, std::errc::invalid_argument};
    // "0x1p3" is the number 0 followed by other text, as std::from_chars reads it.
    if (*digits == '0' && digits + 1 != last && (digits[1] == 'x' || digits[1] == 'X')) {
        value = *first == '-' ? -0.0 : 0.0;
        return {digits + 1, std::errc{}};
    }
    const std::string text(first, last);  // strtod needs the end marked
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc{}};
}

#endif

}  // namespace engine
