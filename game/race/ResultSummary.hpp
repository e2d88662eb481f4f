#pragma once
// What the result screens show beyond their captions: on the win screen, the race's stars (perfect
// start, win, first place) lighting one by one and the coins earned counting up; on the loss screen,
// the place that was needed; on both, the place the player finished in. Each starts afresh whenever its
// screen comes on.
#include <array>
#include <optional>
#include <string>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "game/scene_refs.hpp"

namespace game {

class ResultSummary : public engine::Component {
public:
    engine::Ref<engine::Object> winScreen;
    std::array<engine::Ref<engine::Image>, 3> stars;  // perfect start, win, first place
    std::string litStar = "fillStar", unlitStar = "emptyStar";
    engine::Ref<engine::Text> earned;   // the earned coins as the win screen states them
    engine::Ref<engine::Text> countUp;  // "+0" rising to "+earned"
    float starGap = 0.5f;               // seconds between one star and the next
    float countSeconds = 1.5f;          // how long the coins take to count up

    engine::Ref<engine::Object> lossScreen;
    engine::Ref<engine::Text> needed;  // "You needed 4th place or better."

    std::array<engine::Ref<engine::Text>, 2> finished;  // on the win and the loss screen: "You finished 3rd"

    void update() override;

private:
    void beginWin();
    void showNeeded();
    void showFinished(engine::Text* text) const;

    ScreenWatch winWatch_, lossWatch_;
    bool winShown_ = false, lossShown_ = false;
    std::array<bool, 3> earnedStars_{};
    int coins_ = 0;
    float elapsed_ = 0.0f;
    std::optional<int> countShown_;  // the count last written, and its text
    std::string countString_;
};

}  // namespace game
