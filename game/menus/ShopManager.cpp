/*
 * Keeps the stored coin total and its on-screen text in step: a credit goes to the store first,
 * then to the text, with a notice for positive amounts.
 */
#include "game/menus/ShopManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

void ShopManager::start() {
    instance = this;
    Show_Balance();
}

void ShopManager::Show_Balance() {
    if (TotalCash) TotalCash->text = std::to_string(read(world().settings(), keys::Total_Cash));
}

void ShopManager::Add_Coins(int no) {
    auto& store = world().settings();
    // The 64-bit sum cannot wrap, so it differs from the saturated one just when that was clamped:
    // 2147483647 + 100 stays 2147483647 and is logged.
    const int64_t sum = int64_t{read(store, keys::Total_Cash)} + no;
    const int coins = saturatingSum(read(store, keys::Total_Cash), no);
    if (coins != sum)
        engine::Log::error(fmt::format("Add_Coins: {} coins would overflow; kept at {}", sum, coins));
    write(store, keys::Total_Cash, coins);
    if (TotalCash) TotalCash->text = std::to_string(coins);
    if (Notice* notice = Message.get(); notice && no > 0) notice->Show(fmt::format("+{} coins!", no));
}

}  // namespace game
