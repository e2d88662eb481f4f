#include "sdk/ad_screen.hpp"

#include <cmath>

namespace sdk {

void AdScreen::open(ScreenAd ad, OnEnd onEnd, std::function<void()> onClick) {
    queue_.push_back(Shown{std::move(ad), std::move(onEnd), std::move(onClick)});
    if (queue_.size() == 1) putUp();
}

void AdScreen::putUp() {
    // The duration is read as the ad goes up, so a profile changed meanwhile applies to it.
    queue_.front().duration = profile_.adSeconds;
    ++opened_;
}

double AdScreen::secondsLeft() const {
    if (!covering()) return 0.0;
    const double left = queue_.front().duration - queue_.front().shown;
    return left > 0.0 ? left : 0.0;
}

void AdScreen::advance(double realSeconds) {
    double time = std::isfinite(realSeconds) && realSeconds > 0.0 ? realSeconds : 0.0;
    while (covering()) {
        const double left = secondsLeft();
        // A small tolerance so that ad.seconds of frames end the ad despite rounding.
        if (time + 1e-9 < left) {
            queue_.front().shown += time;
            return;
        }
        time = time > left ? time - left : 0.0;
        end(End::Finished);
    }
}

void AdScreen::close() {
    if (covering()) end(End::Closed);
}

void AdScreen::finish() {
    if (covering()) end(End::Finished);
}

void AdScreen::click() {
    if (covering() && queue_.front().onClick) queue_.front().onClick();
}

void AdScreen::end(End how) {
    // Taken off first: the callback may open the next ad.
    Shown done = std::move(queue_.front());
    queue_.pop_front();
    if (!queue_.empty()) putUp();
    if (done.onEnd) done.onEnd(how);
}

}  // namespace sdk
