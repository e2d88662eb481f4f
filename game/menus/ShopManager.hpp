#pragma once
// The coin wallet: the menu's coin balance text, credited when a store rewarded video pays out.
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class ShopManager : public engine::Component {
public:
    static inline engine::Ref<ShopManager> instance;  // the latest one started wins

    engine::Ref<engine::Text> TotalCash;

    void start() override;
    // Adds `no` coins to "Total_Cash" and shows the new balance in TotalCash (the store's own text catches
    // up at its next refresh).
    void Add_Coins(int no);
};

}  // namespace game
