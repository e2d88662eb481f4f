#pragma once
// Names for the cases of value-parameterised tests. Each case type prints itself (a PrintTo beside
// it), and a case's test name is that print made into an identifier, so names read as the case and
// hold no bytes or addresses that change from one run to the next.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testing_support {

// "level -1 horse 0.5" -> "level_minus1_horse_0_5": test names take letters, digits and '_' only.
inline std::string identifier(const std::string& text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == '-')
            name += "minus";
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return identifier(::testing::PrintToString(info.param));
    }
};

}  // namespace testing_support
