/*
 * Uses up a sequence's first-request mark.
 */
#include "game/ads/AdSequence.hpp"

#include <utility>

namespace game {

bool AdSequence::IsFirst() {
    // ShowSequence gets here only when skipFirst is set.
    return std::exchange(isFirst, false);
}

}  // namespace game
