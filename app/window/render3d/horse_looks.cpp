#include "app/window/render3d/horse_looks.hpp"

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

}  // namespace

HorseLook storeHorseLook(int index) {
    const auto& table = content::storeHorses();
    const size_t k = index >= 0 && static_cast<size_t>(index) < table.size() ? static_cast<size_t>(index) : 0;
    HorseLook look;
    look.coat = rgb(table[k].coat);
    // A darker mane and tail than the coat; a grey one on a black coat.
    const float light = (look.coat.r + look.coat.g + look.coat.b) / 3.0f;
    look.mane = light > 0.2f ? look.coat * 0.4f : glm::vec3(0.35f);
    look.socks = k % 2 == 1;
    look.blaze = k % 3 == 2 || k == 0;
    look.silks = rgb(engine::Color::yellow());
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
    look.coat = kRivalCoats[k];
    look.mane = look.coat * 0.4f;
    look.socks = k == 1;
    look.champion = true;
    return look;
}

}  // namespace app
