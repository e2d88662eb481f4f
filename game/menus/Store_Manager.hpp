#pragma once
// The horse store: a carousel of the six store horses with name, price, lock and stat bars; buys the
// shown horse with coins, selects an owned one for racing, and asks for a rewarded video that pays coins.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "game/menus/Notice.hpp"
#include "game/state/stored_index.hpp"

namespace game {

struct StoreHorse {
    std::string_view name;
    int price;  // coins
};
// The store's horses by store index; horse 0 is owned from the start.
inline constexpr std::array<StoreHorse, 6> kStoreHorses{
    {{"Ranger", 1000}, {"Star", 5000}, {"Lucy", 7000}, {"Rebel", 9000}, {"Magic", 11000}, {"Angel", 13000}}};

class Store_Manager : public engine::Component {
public:
    static inline engine::Ref<Store_Manager> instance;

    std::vector<engine::Ref<engine::Object>> Store_Objects;  // one model per store horse, in store order
    engine::Ref<engine::Object> Start_Button;                // selects the shown horse; owned horses only
    engine::Ref<engine::Button> Left, Right;
    engine::Ref<engine::Object> Purchase_Button;  // horses not owned only
    engine::Ref<engine::Canvas> Error;            // not enough coins
    engine::Ref<engine::Text> TotalCash_Text;
    engine::Ref<engine::Object> Lock_Image;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Text> Horse_Name;
    engine::Ref<engine::Image> Horse_Speed, Horse_Stamina, Horse_Jump;  // stat bars, fill 0..1
    // What answers the player, each optional: a short message after a purchase, a selection or a
    // shortfall; on the not-enough-coins canvas, how many coins are missing; a badge on the horse that
    // races.
    engine::Ref<Notice> Message;
    engine::Ref<engine::Text> Shortfall_Text;
    engine::Ref<engine::Object> Selected_Badge;
    std::string Name;
    int price = 0;  // of the horse last shown
    int count = 0;  // store index of the shown horse

    void awake() override;
    void start() override;  // starts at the selected horse; horse 0 becomes owned

    void LeftRight_MOve(int parameter);  // 0 left, 1 right, anything else redraws in place
    void Check_Purchase(int parameter);  // the owned or not-owned look of store index `parameter`
    void Buy_StoreObjects();
    void Set_VAlue();  // the shown horse races
    void updatecash();
    void Error_Disable();
    void disableHorseSelection();
    void watchvideomain();  // a rewarded video whose payout adds coins through ShopManager

private:
    void showSelectedBadge();  // on the shown horse when it is the selected one
    void say(const std::string& message);

    StoredIndexGuard stored_{"Store_Manager"};  // a damaged selected horse falls back to 0, logged once
};

}  // namespace game
