#pragma once
// The device gate: at creation it reads the device's memory and sets the class-wide flags that every ad
// call consults, and lowers the frame rate and texture resolution on smaller devices.
#include "engine/component.hpp"

namespace game {

class ramcheck : public engine::Component {
public:
    static inline bool ishowads = false;       // ads run at all; false until a ramcheck is created
    static inline bool ishowadsvideo = false;  // video ads run; false until a ramcheck is created
    int deviceMem = 0;                         // MB, read at creation

    void awake() override;
};

}  // namespace game
