#pragma once
// Where the camera rig reads its named input axes from.
#include <string>
#include <string_view>

#include "engine/component.hpp"

namespace packages {

class AxisInputSource : public engine::Component {
public:
    virtual float getAxis(std::string_view axisName) const = 0;  // -1..1 as a rule; 0 for unknown axes
    virtual std::string describe() const = 0;                    // for log lines
};

}  // namespace packages
