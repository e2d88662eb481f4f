/*
 * Moves one index, count, through the horse store and redraws the screen from it. start takes it
 * from the stored selection and sets only the wallet text and the arrows; LeftRight_MOve steps it,
 * shows that horse's model and fills in name, price and bars. Check_Purchase decides from the
 * stored ownership which buttons and lock appear. Buying and selecting act on count, Name and
 * price as the last redraw left them, so a redraw has to come first.
 */
#include "game/menus/Store_Manager.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/ads/AdRequests.hpp"
#include "game/scene_refs.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

constexpr int kLastHorse = static_cast<int>(kStoreHorses.size()) - 1;

struct StatRange {
    float low, high;
};
// Bounds for the bars' random fill: each redraw picks new values, tied to no horse and stored
// nowhere.
constexpr StatRange kSpeed{0.4f, 0.9f}, kStamina{0.5f, 0.9f}, kJump{0.6f, 0.8f};

void setInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void Store_Manager::awake() {
    if (!instance) instance = this;
}

void Store_Manager::start() {
    auto& store = world().settings();
    count = stored_.resolve(keys::StoreObject_Selected.name, read(store, keys::StoreObject_Selected),
                            kStoreHorses.size());
    // Written on each start, which changes nothing after the first; Check_Purchase then finds
    // horse 0 owned like a bought one.
    store.setInt(composedKey(keys::Store_Object, 0), 1);
    engine::Log::info(fmt::format("Purchased{}", store.getInt(composedKey(keys::Store_Object, 0), 0)));
    setText(TotalCash_Text, std::to_string(read(store, keys::Total_Cash)));
    // Only an end of the row needs an arrow off here; LeftRight_MOve turns it back on at the first
    // step away.
    if (count == 0) setInteractable(Left, false);
    if (count == kLastHorse) setInteractable(Right, false);
}

void Store_Manager::LeftRight_MOve(int parameter) {
    disableHorseSelection();
    // Steps are bounded by the wired models, the arrows by the table: with six models, a step
    // right from 4 gives 5 and turns Right off.
    const int last = static_cast<int>(Store_Objects.size()) - 1;
    if (parameter == 0 && count > 0) {
        --count;
        setInteractable(Left, count > 0);
        setInteractable(Right, true);
    } else if (parameter == 1 && count < last) {
        ++count;
        setInteractable(Right, count != kLastHorse);
        setInteractable(Left, true);
    }
    engine::Log::info(fmt::format("Count value{}", count));
    Check_Purchase(count);
    if (count >= 0 && count <= last) setActive(Store_Objects[static_cast<size_t>(count)], true);
    if (count >= 0 && count <= kLastHorse) {
        price = kStoreHorses[static_cast<size_t>(count)].price;
        Name = kStoreHorses[static_cast<size_t>(count)].name;
    }
    setText(Price, std::to_string(price));
    setText(Horse_Name, Name);
    auto& random = world().random();
    if (Horse_Speed) Horse_Speed->fillAmount = random.range(kSpeed.low, kSpeed.high);
    if (Horse_Stamina) Horse_Stamina->fillAmount = random.range(kStamina.low, kStamina.high);
    if (Horse_Jump) Horse_Jump->fillAmount = random.range(kJump.low, kJump.high);
}

void Store_Manager::Check_Purchase(int parameter) {
    // Owned means exactly 1 under the horse's own key; a missing key reads as 0, not owned.
    const bool owned = world().settings().getInt(composedKey(keys::Store_Object, parameter), 0) == 1;
    if (owned) engine::Log::info("Purchased ");
    setActive(Start_Button, owned);
    setActive(Purchase_Button, !owned);
    setObjectActive(Price, !owned);
    setActive(Lock_Image, !owned);
    showSelectedBadge();
}

void Store_Manager::showSelectedBadge() {
    const int selected = read(world().settings(), keys::StoreObject_Selected);
    setActive(Selected_Badge, selected == count);
}

void Store_Manager::say(const std::string& message) {
    if (Notice* notice = Message.get()) notice->Show(message);
}

void Store_Manager::Buy_StoreObjects() {
    auto& store = world().settings();
    const int cash = read(store, keys::Total_Cash);
    // Cash equal to the price is enough. With 4200 coins and a price of 5000 the shortfall reads
    // 800 and nothing is stored.
    if (cash < price) {
        if (Error) Error->setEnabled(true);
        setText(Shortfall_Text, fmt::format("You need {} more coins.", price - cash));
        return;
    }
    // Ownership is stored before the redraw because Check_Purchase reads it back from the store.
    store.setInt(composedKey(keys::Store_Object, count), 1);
    Check_Purchase(count);
    // price is 0 before the first draw, or a table price no larger than cash, so this cannot overflow.
    write(store, keys::Total_Cash, cash - price);
    const int after = read(store, keys::Total_Cash);
    engine::Log::info(fmt::format("cash after {}", after));
    setText(TotalCash_Text, std::to_string(after));
    say(fmt::format("{} is yours!", Name));
}

void Store_Manager::Set_VAlue() {
    // Takes for granted that the shown horse is owned; Check_Purchase keeps Start_Button hidden
    // otherwise.
    write(world().settings(), keys::StoreObject_Selected, count);
    showSelectedBadge();
    say(fmt::format("{} will race for you.", Name));
}

void Store_Manager::updatecash() {
    setText(TotalCash_Text, std::to_string(read(world().settings(), keys::Total_Cash)));
}

void Store_Manager::Error_Disable() {
    if (Error) Error->setEnabled(false);
}

void Store_Manager::disableHorseSelection() {
    for (const auto& model : Store_Objects) setActive(model, false);
}

void Store_Manager::watchvideomain() {
    // The key goes first: the payout finds it pending whenever a rewarded video pays out.
    write(world().settings(), keys::watchvideomain, 1);
    withAds(world(), [](AdsManager& ads) { ads.ShowZeltaRewardVideoAd(); });
}

}  // namespace game
