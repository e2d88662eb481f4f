#pragma once
// How a named picture looks in the window: a shape and a tint. The game's content names its pictures
// ("fillStar", "Level_Complete"...); a name the book was not told about gets a look made from its name,
// the same every run, so every picture is visible and two names rarely look alike.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui.hpp"

namespace app {

// Panel fills its box; Circle to Stripes are a symbol over a panel (the looks made from a name).
// Horse and the shapes after it are drawings of their own, in the picture's colour with no panel behind
// them (see picture_drawing.hpp); Rounded is a panel with rounded corners.
enum class Shape {
    Panel,
    Circle,
    Diamond,
    Star,
    Triangle,
    Stripes,
    Horse,
    Rounded,
    Dot,
    Ring,
    Light,
    StarIcon,
    Coin,
    Trophy,
    Lock,
    OpenLock,
    ArrowLeft,
    ArrowRight,
    Spinner,
    Confetti,
    Track,
    Clouds,
    Birds,
    Flags,
};

struct Picture {
    Shape shape = Shape::Panel;
    engine::Color tint = engine::Color::white();  // multiplied by the image's own colour
    int phase = 0;                                // the frame of a drawing that moves (the spinner's)
};

class PictureBook {
public:
    void set(std::string name, Picture picture) { pictures_[std::move(name)] = picture; }
    bool knows(std::string_view name) const { return pictures_.count(std::string(name)) > 0; }
    // The picture set under that name, or the one generated from the name. An empty name is a plain panel.
    Picture find(std::string_view name) const;

private:
    std::unordered_map<std::string, Picture> pictures_;
};

// The generated look of a name: FNV-1a of the name picks the shape and a light, saturated tint.
Picture generatedPicture(std::string_view name);

}  // namespace app
