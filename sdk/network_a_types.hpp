#pragma once
// Network A's plain values: banner sizes and screen anchors, the ad request and its builder, the
// errors and the reward its events carry.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

// A banner's size in density-independent pixels. The smart banner spans the screen's width, with the
// height network A chooses (50).
struct AdSize {
    int width = 0;  // 0 with smart: the full screen width
    int height = 0;
    bool smart = false;
    friend bool operator==(const AdSize&, const AdSize&) = default;
};
namespace AdSizes {
inline constexpr AdSize Banner{320, 50, false};
inline constexpr AdSize MediumRectangle{300, 250, false};
inline constexpr AdSize IABBanner{468, 60, false};
inline constexpr AdSize Leaderboard{728, 90, false};
inline constexpr AdSize SmartBanner{0, 50, true};
}  // namespace AdSizes

// Where a banner sits on the screen; the values are network A's.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

// An ad request: the key-value extras sent with a load. Made by its builder.
class AdRequest {
public:
    using Extras = std::vector<std::pair<std::string, std::string>>;

    class Builder {
    public:
        Builder& addExtra(std::string key, std::string value);  // a key given again takes the new value
        AdRequest build() const { return AdRequest(extras_); }

    private:
        Extras extras_;
    };

    AdRequest() = default;
    const Extras& extras() const { return extras_; }
    const std::string* extra(std::string_view key) const;  // nullptr when the request has no such extra

private:
    explicit AdRequest(Extras extras) : extras_(std::move(extras)) {}
    Extras extras_;
};

// Why a load failed.
struct LoadError {
    int code = 0;
    std::string message;
    std::string toString() const;  // "code 3: No fill."
};

// Why a show failed.
struct AdError {
    int code = 0;
    std::string message;
};

// What a rewarded ad pays.
struct Reward {
    std::string type;
    double amount = 0;
};

// Handed to the start-up callback.
struct InitStatus {
    bool ready = true;
};

enum class AdFormat { Banner, Interstitial, Rewarded };

// One load asked of network A, as tests and the log see it.
struct LoadRecord {
    AdFormat format = AdFormat::Banner;
    std::string unit;
    AdRequest request;
    double time = 0;           // network A's time when it was asked
    bool fills = true;         // whether it will load (drawn when asked)
    bool personalized = true;  // the network's consent setting when it was asked
};

// One show or hide asked of a live network A ad (a full-screen ad's show counts once it goes on the
// screen), as tests and the log see it.
struct ShowRecord {
    enum class Action { Show, Hide };
    Action action = Action::Show;
    AdFormat format = AdFormat::Banner;
    std::string unit;
    double time = 0;  // network A's time when it was asked
};

// A banner on screen, for the window to draw.
struct BannerInfo {
    uint64_t id = 0;
    std::string unit;
    AdSize size;
    AdPosition position = AdPosition::Top;
};

}  // namespace sdk
