#pragma once
// The ad profile: what the simulated ad networks do (fill, load time, rewards, failures, video outcome,
// how long a full-screen ad stays up). Tests set its fields; the headless runner sets it from text,
// "k=v,k=v" on the command line and one key at a time from its script.
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// How a network B video that runs its course ends.
enum class VideoOutcome { Completed, Skipped, Undetermined };

struct AdProfile {
    double aFill = 1.0;    // a.fill: share of network A loads that succeed, 0 to 1
    double bFill = 1.0;    // b.fill: share of network B loads that succeed, 0 to 1
    double aLoad = 1.0;    // a.load: seconds a network A load takes
    double bLoad = 1.0;    // b.load: seconds a network B load takes
    bool aReward = true;   // a.reward: earn | none, whether a shown rewarded ad pays
    bool bStartOk = true;  // b.start: ok | fail
    bool bShowOk = true;   // b.show: ok | fail
    VideoOutcome bOutcome = VideoOutcome::Completed;  // b.outcome: completed | skipped | undetermined
    double adSeconds = 5.0;  // ad.seconds: real seconds a full-screen ad stays up unless closed first

    // Each returns "" when it worked, or one line naming the key or value at fault; on a fault the
    // profile is left as it was.
    std::string set(std::string_view key, std::string_view value);
    std::string check(std::string_view key, std::string_view value) const;
    std::string parse(std::string_view list);  // "k=v,k=v" (spaces allowed); all or nothing

    std::string describe() const;                        // every key as k=v, in the order of keys()
    static const std::vector<std::string_view>& keys();  // a.fill, b.fill, a.load, ...
};

// Whether a load with this share of fills succeeds, given a uniform draw in [0, 1].
bool fills(double share, float draw);

}  // namespace sdk
