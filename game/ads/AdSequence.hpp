#pragma once
// One numbered rotation of full-screen ads: each request shows the network of the next slot, with a
// failover network for a slot whose network has nothing to show. Configured by the scene as an element
// of AdsManager::adSequences; its position in the rotation lives as long as the orchestrator.
#include <vector>

#include "game/ads/AdNetwork.hpp"

namespace game {

struct AdSequence {
    // Configured.
    std::vector<AdNetwork> adSequence;      // the slots of the rotation, in order
    AdNetwork failOver = AdNetwork::EMPTY;  // shown when a slot's network has nothing to show
    bool skipFirst = true;                  // the first request of this sequence shows nothing

    // True until the first read: returns isFirst and clears it in the same step.
    bool IsFirst();
    int Count() const { return count; }  // the slot that the next request shows
    void Count(int value) { count = value; }

private:
    int count = 0;
    bool isFirst = true;
};

}  // namespace game
