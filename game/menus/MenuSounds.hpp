#pragma once
// The menus' own sounds beyond the buttons' clicks: coins when the wallet's balance changes (a
// purchase, a reward), and a star when a level's description shows more filled stars than it did.
// Both play on effects sources, so the sound settings reach them.
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class MenuSounds : public engine::Component {
public:
    engine::Ref<engine::Text> wallet;               // the wallet's balance
    std::vector<engine::Ref<engine::Image>> stars;  // a level's stars
    std::string filledStar;                         // the picture of a filled star
    engine::Ref<engine::AudioSource> coins, star;   // effects

    void update() override;

private:
    bool watching_ = false;  // from the first frame on: the balance the scene opens with is no change
    std::string balance_;
    int filled_ = 0;
};

}  // namespace game
