#pragma once
// What the tests hear of an ad orchestrator: every request it receives from the moment the log is
// attached, in order ("ShowSequence(0)", "ShowBanner", ...). The log sits on the orchestrator's own
// object, so it lasts exactly as long as the orchestrator, across scene loads too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "game/ads/AdsManager.hpp"

namespace testing_support {

class AdRequestLog : public engine::Component {
public:
    std::vector<std::string> requests;
};

// Attaches a log to `ads` (once) and hands `ads` back, for use where the orchestrator is made.
inline game::AdsManager& recordAdRequests(game::AdsManager& ads) {
    if (ads.object().getComponent<AdRequestLog>()) return ads;
    auto& log = ads.object().addComponent<AdRequestLog>();
    ads.onRequest.addListener(engine::Slot<const std::string&>(
        log, [](AdRequestLog& l, const std::string& r) { l.requests.push_back(r); }));
    return ads;
}

// The requests `ads` received since recordAdRequests. Without a log the test fails here, rather than
// read "no requests" where nothing listened.
inline const std::vector<std::string>& adRequests(const game::AdsManager& ads) {
    static const std::vector<std::string> none;
    const auto* log = ads.object().getComponent<AdRequestLog>();
    if (!log) ADD_FAILURE() << "no request log on the orchestrator: attach one with recordAdRequests";
    return log ? log->requests : none;
}

// The requests `ads` received after its first `from`.
inline std::vector<std::string> adRequestsSince(const game::AdsManager& ads, size_t from) {
    const std::vector<std::string>& all = adRequests(ads);
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

}  // namespace testing_support
