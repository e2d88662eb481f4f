#include "sdk/services.hpp"

namespace sdk {

Services::Services(uint32_t seed, std::filesystem::path analyticsLog)
    : screen_(profile_),
      networkB_(profile_, screen_, seedFor(seed, Network::B)),
      networkA_(profile_, screen_, seedFor(seed, Network::A)) {
    analytics_.setLogPath(std::move(analyticsLog));
}

void Services::frame(double realTime) {
    networkA_.frame(realTime);
    networkB_.frame(realTime);
    analytics_.frame();
}

uint32_t Services::seedFor(uint32_t worldSeed, Network network) {
    // Apart from the world's own draws and from each other, and the same for the same seed.
    const uint32_t salt = network == Network::A ? 0x9e3779b9u : 0x7f4a7c15u;
    return worldSeed * 2654435761u ^ salt;
}

}  // namespace sdk
