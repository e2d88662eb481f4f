#pragma once
// A fresh world whose device gate flags are back at their program-start value (false): the flags are
// class-wide, so one test's ramcheck must not open the gate for the next.
#include <gtest/gtest.h>

#include "game/ads/ramcheck.hpp"
#include "tests/support/test_world.hpp"

namespace ads_testing {

struct AdsTest : ::testing::Test {
    testing_support::TestWorld w;

    static void closeGate() {
        game::ramcheck::ishowads = false;
        game::ramcheck::ishowadsvideo = false;
    }
    void SetUp() override { closeGate(); }
    void TearDown() override { closeGate(); }

    // A device of `mb` MB with its gate created, as the first scene would have it.
    void gateFor(int mb) {
        w->app().setDeviceMemoryMB(mb);
        w->build([](engine::World& world) { world.createObject("gate").addComponent<game::ramcheck>(); });
    }
};

}  // namespace ads_testing
