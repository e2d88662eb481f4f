#pragma once
// The coin wallet: the menu's coin balance text, shown from the scene's start and after every change,
// credited when a store rewarded video pays out.
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "game/menus/Notice.hpp"

namespace game {

class ShopManager : public engine::Component {
public:
    static inline engine::Ref<ShopManager> instance;  // the latest one started wins

    engine::Ref<engine::Text> TotalCash;
    engine::Ref<Notice> Message;  // optional: says what a reward paid

    void start() override;  // shows the stored balance
    // Shows the stored "Total_Cash" in TotalCash (after a purchase in the store, say).
    void Show_Balance();
    // Adds `no` coins to "Total_Cash" and shows the new balance in TotalCash (the store's own text catches
    // up at its next refresh).
    void Add_Coins(int no);
};

}  // namespace game
