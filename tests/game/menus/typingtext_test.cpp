// Typing text: a character every textSpeed seconds of game time, from each enable.
#include "game/menus/typingtext.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using testing_support::TestWorld;

namespace {

// Types a story into a text component and compares the visible text at chosen moments. The first
// character appears with the enable itself and the others follow one textSpeed apart, so the tests
// sample between two characters, where a frame more or less does not matter.
struct Typing : ::testing::Test {
    TestWorld w;
    engine::Text* text = nullptr;
    game::typingtext* typing = nullptr;

    void make(std::string story, float speed = 0.05f) {
        w->build([&](engine::World& world) {
            engine::Object& o = world.createObject("typed");
            // The text is filled before the typing component is added, because an enable takes the
            // text it finds as its story.
            text = &o.addComponent<engine::Text>();
            text->text = std::move(story);
            typing = &o.addComponent<game::typingtext>();
            typing->textSpeed = speed;
        });
    }
};

TEST_F(Typing, FiveCharactersTakeAQuarterSecond) {
    engine::LogCapture log;
    make("Hello");
    EXPECT_TRUE(log.contains("PrintOnEnable: script was enabled"));
    EXPECT_EQ(text->text, "H");
    const char* expected[] = {"H", "He", "Hel", "Hell", "Hello"};
    for (int i = 0; i < 5; ++i) {
        w.seconds(i == 0 ? 0.025 : 0.05);  // halfway between two characters
        EXPECT_EQ(text->text, expected[i]) << i;
    }
    // At 0.225 s the last character, due at 0.2 s, is out, but its own wait lasts until 0.25 s.
    EXPECT_EQ(w->runningSequences(), 1u);  // the wait after the last character
    w.seconds(0.05);
    EXPECT_EQ(w->runningSequences(), 0u);
    EXPECT_EQ(text->text, "Hello");
}

TEST_F(Typing, DisablingClearsTheTextAndTheNextEnableTypesWhatItFinds) {
    make("Hi");
    w.seconds(0.2);
    engine::LogCapture log;
    typing->setEnabled(false);
    EXPECT_TRUE(log.contains("PrintOnDisable: script was disabled"));
    EXPECT_EQ(text->text, "");
    typing->setEnabled(true);  // the cleared text is the new story
    w.seconds(0.2);
    EXPECT_EQ(text->text, "");
    typing->setEnabled(false);
    text->text = "Go";
    typing->setEnabled(true);
    w.seconds(0.1);
    EXPECT_EQ(text->text, "Go");
}

TEST_F(Typing, ARunKeepsTypingAfterADisableAndAppendsToWhatOthersWrote) {
    make("abc");
    w.seconds(0.025);
    typing->setEnabled(false);  // clears "a"; the run goes on
    text->text = "X";
    // Now at 0.075 s: "b" was added at 0.05 s to whatever the text held, and "c" is not due until
    // 0.1 s.
    w.seconds(0.05);
    EXPECT_EQ(text->text, "Xb");
}

TEST_F(Typing, TypingStandsStillWhileTimeIsStopped) {
    make("abc");
    w->setTimeScale(0.0f);
    w.frames(60);
    EXPECT_EQ(text->text, "a");
    w->setTimeScale(1.0f);
    // Game time resumes from zero, so "b" arrives at 0.05 s and "c" would need 0.1 s.
    w.seconds(0.075);
    EXPECT_EQ(text->text, "ab");
}

TEST_F(Typing, ACharacterOfSeveralBytesAppearsWhole) {
    make("Ol\xc3\xa9!");
    // The two-byte character is the third, due at 0.1 s; going byte by byte would show half of it
    // here.
    w.seconds(0.125);
    EXPECT_EQ(text->text, "Ol\xc3\xa9");
}

TEST_F(Typing, AnEmptyTextEndsAtOnce) {
    make("");
    EXPECT_EQ(w->runningSequences(), 0u);
    EXPECT_EQ(text->text, "");
}

}  // namespace
