/*
 * Runs the mode and level menus from progress kept in the settings store. Check_Mode and
 * Check_Level rebuild the buttons from the stored unlock values and make the furthest open entry
 * current; Select_Mode and Select_Level then store the player's choice and show its marker or
 * details. Button numbers arrive counted from 1, while lists and stored indexes count from 0. A
 * later change to the stored progress shows only after a check runs again.
 */
#include "game/menus/modeselection.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/scene_refs.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

constexpr float kRevealDelay = 0.3f;  // seconds the details stay blank after a new choice
constexpr int kDetailLevels = 11;     // levels that have objectives to show

// Where the level list scrolls when a completed level is found (later levels win).
struct ScrollMark {
    int level;
    float position;
};
constexpr ScrollMark kScrollMarks[] = {{5, 0.9676629f}, {2, 0.496576f}};
constexpr int kScrollToEndFrom = 9;  // completed levels from this one on scroll to the end (0)

// Gives null both for an index outside the list and for an unwired entry, so callers need just one
// null check.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void setShown(engine::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

// Child 0 of a level button is shown while the level is open, child 1 while it is marked; mode
// buttons use child 1 alone.
engine::Object* childOf(engine::Button* button, int index) {
    return button ? button->object().child(index) : nullptr;
}

// n counts from 1: 5 still asks for place 4, 6 for place 3 and 11 for place 2.
const char* finishLine(int n) {
    if (n <= 5) return "Finish at least 4rd No";
    if (n <= 10) return "Finish at least 3rd No";
    return "Finish at least 2rd No";
}

}  // namespace

void modeselection::awake() {
    if (!instance) instance = this;
}

void modeselection::start() {
    // UnlockMode holds the highest open index; with three modes, 2 means nothing is left to
    // unlock.
    if (read(world().settings(), keys::UnlockMode) == static_cast<int>(Mode.size()) - 1)
        setActive(Unlock_All_ModesBtn, false);
    Check_Level();
    Check_Mode();
}

int modeselection::markedMode(int unlockMode) const {
    const int last = static_cast<int>(Mode.size()) - 1;
    if (unlockMode >= 0 && unlockMode <= last) return unlockMode;
    // With three modes, 5 becomes 2 and -1 becomes 0; the inner max keeps the upper bound from
    // falling below 0 when there are no modes.
    const int marked = std::clamp(unlockMode, 0, std::max(last, 0));
    engine::Log::error(
        fmt::format("UnlockMode {} is outside the {} modes; using mode {}", unlockMode, Mode.size(), marked));
    return marked;
}

void modeselection::Check_Mode() {
    auto& store = world().settings();
    setActive(SelectMode_Button, false);
    const int unlockMode = read(store, keys::UnlockMode);
    // Mode 0 is always open: a negative stored value (a damaged store) must not lock every mode.
    for (int m = 0; m < static_cast<int>(Mode.size()); ++m)
        if (engine::Button* b = at(Mode, m)) b->interactable = m <= std::max(unlockMode, 0);
    const int marked = markedMode(unlockMode);
    setShown(childOf(at(Mode, marked), 1), true);
    // Overwrites an earlier choice: after each check the marked mode is current until Select_Mode
    // changes it.
    write(store, keys::CurrentMode, marked);
}

void modeselection::Select_Mode(int No) {
    if (No < 1 || No > static_cast<int>(Mode.size())) {
        engine::Log::error(fmt::format("Select_Mode: there is no mode button {}; ignored", No));
        return;
    }
    for (const auto& b : Mode) setShown(childOf(b.get(), 1), false);
    write(world().settings(), keys::CurrentMode, No - 1);
    setShown(childOf(at(Mode, No - 1), 1), true);
    setActive(SelectMode_Button, true);
}

void modeselection::Unlock_All_Modes() {
    write(world().settings(), keys::UnlockMode, static_cast<int>(Mode.size()) - 1);
    setActive(Unlock_All_ModesBtn, false);
    // Check_Mode reads UnlockMode back from the store, so the write has to come first.
    Check_Mode();
}

void modeselection::setStars(const std::string& picture) {
    for (const auto& star : Star)
        if (star) star->picture = picture;
}

int modeselection::markedLevel(int mode, int unlockLevel) const {
    // After the last level is won the race opens one past the end; the last level keeps the marker and
    // stays the current one, so the race never gets a level that does not exist.
    const int last = static_cast<int>(Level.size()) - 1;
    if (unlockLevel >= 0 && unlockLevel <= last) return unlockLevel;
    // With ten buttons, a stored 10 marks level 9 and a negative value marks level 0.
    const int marked = std::clamp(unlockLevel, 0, std::max(last, 0));
    engine::Log::info(fmt::format("UnlockLevel{} {} is past the {} level buttons; marking level {}", mode,
                                  unlockLevel, Level.size(), marked));
    return marked;
}

void modeselection::setLevelPicture(int i, bool completed) {
    engine::Button* button = at(Level, i);
    auto* picture = button ? button->object().getComponent<engine::Image>() : nullptr;
    if (!picture) return;
    if (completed)
        picture->picture = Level_Complete;
    else if (static_cast<size_t>(i) < authoredPictures_.size())
        picture->picture = authoredPictures_[static_cast<size_t>(i)];
}

void modeselection::Check_Level() {
    auto& store = world().settings();
    setActive(Select_Button, false);
    const int levels = static_cast<int>(Level.size());
    // The list is rebuilt for whichever mode is current, so what an earlier mode's list showed (open
    // icons, markers, completed pictures) is reset here rather than left on levels of this mode.
    if (authoredPictures_.empty())
        for (const auto& button : Level) {
            // Captured before setLevelPicture first replaces a picture, which could not be
            // recovered afterwards.
            auto* picture = button ? button->object().getComponent<engine::Image>() : nullptr;
            // A missing image still adds an empty entry, keeping this list's indexes equal to
            // Level's.
            authoredPictures_.push_back(picture ? picture->picture : std::string());
        }
    for (int i = 0; i < levels; ++i) {
        const int u = unlockedLevel(store, currentMode(store));
        setShown(at(Shines, i), false);
        engine::Log::info(fmt::format("Unlock{}", u));
        engine::Button* button = at(Level, i);
        // The unlocked index itself is open: with u at 3, levels 0 to 3 are open and 4 onwards are
        // locked.
        if (i > u) {
            if (button) button->interactable = false;
            setShown(at(Lines, i), false);
            setShown(childOf(button, 0), false);
            setLevelPicture(i, false);
            setStars(emptyStar);
            continue;
        }
        if (button) button->interactable = true;
        setShown(at(Lines, i), true);
        setShown(childOf(button, 0), true);
        // Level 3 counts as completed when the value under its own key is 3 or more; locked levels
        // never reach this test.
        const bool completed = store.getInt(composedKey(keys::Complete, i), keys::CompleteFallback) >= i;
        setLevelPicture(i, completed);
        if (completed) {
            engine::Log::info(fmt::format("Value of i{}", i));
            if (Level_Move) {
                for (const ScrollMark& mark : kScrollMarks)
                    if (mark.level == i) Level_Move->value = mark.position;
                if (i >= kScrollToEndFrom) Level_Move->value = 0.0f;
            }
            setStars(fillStar);
        }
    }
    const int mode = currentMode(store);
    // The raw value, so that a damaged bound is named in the log as it stands.
    const int marked = markedLevel(mode, store.getInt(composedKey(keys::UnlockLevel, mode), 0));
    for (int i = 0; i < levels; ++i) setShown(childOf(at(Level, i), 1), i == marked);
    // Rebuilding the list makes the marked level current again, replacing an earlier choice for
    // this mode.
    store.setInt(composedKey(keys::CurrentLevel, mode), marked);
}

void modeselection::Select_Level(int No) {
    if (No < 1 || No > static_cast<int>(Level.size())) {
        engine::Log::error(fmt::format("Select_Level: there is no level button {}; ignored", No));
        return;
    }
    auto& store = world().settings();
    // The store takes the index counted from 0, while the two detail calls below expect the number
    // counted from 1.
    write(store, keys::No, No - 1);
    for (const auto& shine : Shines) setActive(shine, false);
    setShown(at(Shines, No - 1), true);
    store.setInt(modeKey(store, keys::CurrentLevel), No - 1);
    setActive(Select_Button, true);
    showLevelDetails(No);
    StarsFunctionality(No);
}

void modeselection::showLevelDetails(int n) {
    for (const auto& text : levelDescriptions)
        if (text) text->object().setActive(false);
    if (n < 1 || n > kDetailLevels) return;
    // A second choice within 0.3 s restarts the wait, so the first one's timer cannot reveal the
    // lines early.
    cancelInvoke(&modeselection::abac);
    invoke(&modeselection::abac, kRevealDelay);
    // Filled in while hidden, so abac reveals finished lines.
    const std::string lines[5] = {fmt::format("LEVEL {}", n), "Complete this race faster to get extra coins",
                                  finishLine(n), "Take Perfect Start", "Win the race at 1st Place"};
    for (size_t i = 0; i < levelDescriptions.size(); ++i)
        if (levelDescriptions[i]) levelDescriptions[i]->text = lines[i];
}

void modeselection::abac() {
    for (const auto& text : levelDescriptions)
        if (text) text->object().setActive(true);
}

void modeselection::StarsFunctionality(int level) {
    if (level < 1) {
        engine::Log::error(fmt::format("StarsFunctionality: there is no level {}; ignored", level));
        return;
    }
    auto& store = world().settings();
    // Stars and keys pair up by position, and a star without a key keeps its picture. Level 3
    // reads the keys for index 2; a missing value, or one other than 1, gives an empty star.
    const size_t stars = std::min(Star.size(), PlayerPref_of_Star.size());
    for (size_t j = 0; j < stars; ++j)
        if (Star[j])
            Star[j]->picture =
                store.getInt(composedKey(PlayerPref_of_Star[j], level - 1), 0) == 1 ? fillStar : emptyStar;
}

}  // namespace game
