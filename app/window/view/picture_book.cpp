#include "app/window/view/picture_book.hpp"

#include <cstdint>

namespace app {

Picture PictureBook::find(std::string_view name) const {
    if (name.empty()) return {};
    if (auto it = pictures_.find(std::string(name)); it != pictures_.end()) return it->second;
    return generatedPicture(name);
}

Picture generatedPicture(std::string_view name) {
    if (name.empty()) return {};
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    constexpr Shape kShapes[] = {Shape::Circle, Shape::Diamond, Shape::Star, Shape::Triangle, Shape::Stripes};
    Picture p;
    p.shape = kShapes[h % std::size(kShapes)];
    // A channel each from the hash's upper bytes, kept in 0.35..1 so the drawing never disappears on black.
    auto channel = [&](int shift) {
        return 0.35f + 0.65f * static_cast<float>((h >> shift) & 0xFF) / 255.0f;
    };
    p.tint = {channel(8), channel(16), channel(24), 1.0f};
    return p;
}

}  // namespace app
