#include "app/window/render3d/horse_looks.hpp"

#include <iterator>

#include "content/horse_identity.hpp"
#include "content/tables.hpp"

namespace app {
namespace {

glm::vec3 rgb(engine::Color c) {
    return {c.r, c.g, c.b};
}

// Rivals' horses, by their place in the rivals' table: bay, chestnut, grey, black.
constexpr glm::vec3 kRivalCoats[4] = {
    {0.42f, 0.24f, 0.12f}, {0.62f, 0.34f, 0.16f}, {0.62f, 0.62f, 0.60f}, {0.14f, 0.11f, 0.10f}};

// What tells the store's horses apart besides their coats, by their place in the store's table: the
// mane and the lower legs, the marking on the face, the socks and the build.
struct StoreMarks {
    glm::vec3 mane;
    glm::vec3 legs;  // negative: the coat's own colour
    FaceMarking face;
    int socks;
    float bulk;
};
constexpr glm::vec3 kCoatLegs{-1.0f};
constexpr StoreMarks kStoreMarks[] = {
    {{0.07f, 0.05f, 0.05f}, {0.09f, 0.07f, 0.06f}, FaceMarking::Star, 0, 1.0f},    // a bay, black points
    {{0.72f, 0.72f, 0.74f}, {0.55f, 0.55f, 0.57f}, FaceMarking::Plain, 0, 0.88f},  // a fine grey
    {{0.93f, 0.84f, 0.60f}, kCoatLegs, FaceMarking::Blaze, 4, 1.12f},              // a flaxen chestnut
    {{0.06f, 0.05f, 0.05f}, kCoatLegs, FaceMarking::Star, 2, 1.18f},               // a big black
    {{0.96f, 0.92f, 1.00f}, kCoatLegs, FaceMarking::Blaze, 0, 0.9f},               // silver-maned
    {{0.97f, 0.96f, 0.92f}, kCoatLegs, FaceMarking::Plain, 2, 1.04f},              // a palomino
};
static_assert(std::size(kStoreMarks) == content::kStoreHorses);
// The player's silks are yellow: its hoop and peak are dark, so that yellow stays the player's alone.
const glm::vec3 kPlayerTrim{0.10f, 0.14f, 0.32f};

}  // namespace

HorseLook storeHorseLook(int index) {
    const auto& table = content::storeHorses();
    const size_t k = index >= 0 && static_cast<size_t>(index) < table.size() ? static_cast<size_t>(index) : 0;
    const StoreMarks& marks = kStoreMarks[k];
    HorseLook look;
    look.coat = rgb(table[k].coat);
    look.mane = marks.mane;
    look.legs = marks.legs.x < 0 ? look.coat : marks.legs;
    look.face = marks.face;
    look.socks = marks.socks;
    look.bulk = marks.bulk;
    look.silks = rgb(engine::Color::yellow());
    look.trim = kPlayerTrim;
    return look;
}

HorseLook horseLookOf(const engine::Object& horse, bool player) {
    const auto* identity = horse.getComponent<content::HorseIdentity>();
    if (player) {
        if (!identity || identity->role != content::HorseIdentity::Role::Player) return storeHorseLook(0);
        HorseLook look = storeHorseLook(identity->storeIndex);
        look.champion = identity->champion;
        return look;
    }
    HorseLook look;
    if (!identity || identity->role != content::HorseIdentity::Role::Rival) return look;
    const auto k = static_cast<size_t>(identity->rivalIndex);
    look.silks = rgb(content::rivals()[k].coat);
    look.coat = look.legs = kRivalCoats[k];
    look.mane = look.coat * 0.4f;
    look.socks = k == 1 ? 4 : 0;
    look.face = k == 2 ? FaceMarking::Blaze : FaceMarking::Plain;
    look.champion = true;
    return look;
}

}  // namespace app
