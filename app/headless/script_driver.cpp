/*
 * Plays a script's commands in order against the world. beforeFrame runs instant commands back to
 * back until one starts a timed span, one fails or none is left; after each stepped frame,
 * afterFrame shortens the span and, at its end, releases the control it held. A failure is final,
 * since beforeFrame keeps returning Failed once its text is set. The count of expect-log commands
 * still to run tells LogLines when it can stop storing lines.
 */
#include "app/headless/script_driver.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/common/ui_actions.hpp"
#include "engine/quote.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"

namespace app {

using engine::quote;

// Stops at the first command with a problem, in script order. Where no checkAds is supplied, ads
// lines pass here and are judged only when they run.
ScriptError validateScript(const Script& script, const OperationTable& operations,
                           const GameControls& controls) {
    for (const auto& c : script.commands) {
        std::string why;
        if (const auto* call = std::get_if<action::Call>(&c.action))
            why = operations.check(call->operation, call->argument);
        if (const auto* ads = std::get_if<action::Ads>(&c.action); ads && controls.checkAds)
            why = controls.checkAds(ads->key, ads->value);
        if (!why.empty()) return {c.line, why};
    }
    return {0, {}};
}

void LogLines::dropThrough(size_t index) {
    // Index 1 of five lines erases two and keeps three. The min keeps the end of the range inside
    // the vector when the index is too large.
    lines_.erase(lines_.begin(),
                 lines_.begin() + static_cast<std::ptrdiff_t>(std::min(index + 1, lines_.size())));
}

void LogLines::stopKeeping() {
    keeping_ = false;
    lines_ = {};
}

ScriptDriver::ScriptDriver(engine::World& world, Script script, const OperationTable& operations,
                           GameControls controls, LogLines& log)
    : world_(world),
      script_(std::move(script)),
      operations_(operations),
      controls_(std::move(controls)),
      log_(log) {
    // Counts from the member, because the parameter was moved from in the initialiser list. A
    // script with no expect-log turns line keeping off before the first frame.
    for (const auto& c : script_.commands)
        if (std::holds_alternative<action::ExpectLog>(c.action)) ++expectLogsLeft_;
    if (expectLogsLeft_ == 0) log_.stopKeeping();
}

bool ScriptDriver::fail(const std::string& why) {
    failure_ = fmt::format("line {}: {}", line_, why);
    return false;
}

ScriptDriver::Status ScriptDriver::beforeFrame() {
    if (!failure_.empty()) return Status::Failed;
    if (timed_) return Status::Running;
    while (next_ < script_.commands.size()) {
        // The position advances before the command runs, so a timed command is not started again
        // when its span ends.
        const ScriptCommand& c = script_.commands[next_++];
        line_ = c.line;
        if (!std::visit([this](const auto& a) { return run(a); }, c.action)) return Status::Failed;
        // A span of no length has already ended by now, so after "wait 0" the loop goes straight
        // on to the next command without a frame between.
        if (timed_) return Status::Running;
    }
    return Status::Done;
}

void ScriptDriver::startTimed(double amount, bool inFrames, Hold hold) {
    timed_ = true;
    inFrames_ = inFrames;
    hold_ = hold;
    remaining_ = amount;
    // With zero seconds, steer and sprint press their control and release it again here, before
    // any frame is stepped.
    if (remaining_ <= 0.0) finishTimed();
}

void ScriptDriver::finishTimed() {
    if (!timed_) return;
    // Returns the joystick to the centre or lets the button up, so a held control does not leak
    // into the commands that follow.
    if (hold_ == Hold::Joystick && controls_.steer) controls_.steer(world_, 0.0f);
    if (hold_ == Hold::SprintButton && controls_.sprint) controls_.sprint(world_, false);
    timed_ = false;
}

void ScriptDriver::afterFrame(float frameSeconds) {
    if (!timed_) return;
    if (inFrames_) {
        remaining_ -= 1.0;
    } else {
        // At a time scale of 2, a frame of 0.02 s takes 0.04 s off the wait; at 0 it takes the
        // plain 0.02 s, or the span would never end.
        const double game = world_.timeScale() > 0.0f ? frameSeconds * world_.timeScale() : frameSeconds;
        remaining_ -= game;
    }
    // Repeated subtraction can leave a tiny positive remainder; the margin keeps that from costing
    // one more frame.
    if (remaining_ <= 1e-9) finishTimed();
}

bool ScriptDriver::run(const action::Wait& a) {
    startTimed(a.seconds, false, Hold::Nothing);
    return true;
}

bool ScriptDriver::run(const action::Frames& a) {
    startTimed(static_cast<double>(a.count), true, Hold::Nothing);
    return true;
}

bool ScriptDriver::run(const action::Steer& a) {
    if (!controls_.steer) return fail("steering is not available");
    // The control is moved before the span starts, so a refusal fails the command with nothing to
    // release.
    if (std::string why = controls_.steer(world_, static_cast<float>(a.x)); !why.empty()) return fail(why);
    startTimed(a.seconds, false, Hold::Joystick);
    return true;
}

bool ScriptDriver::run(const action::Sprint& a) {
    if (!controls_.sprint) return fail("the sprint button is not available");
    if (std::string why = controls_.sprint(world_, true); !why.empty()) return fail(why);
    startTimed(a.seconds, false, Hold::SprintButton);
    return true;
}

bool ScriptDriver::run(const action::Call& a) {
    const std::string why = operations_.call(world_, a.operation, a.argument);
    return why.empty() ? true : fail(why);
}

bool ScriptDriver::run(const action::Press& a) {
    if (pressButton(world_, a.name)) return true;
    return fail(fmt::format("no shown button named or labelled {} accepts a press", quote(a.name)));
}

bool ScriptDriver::run(const action::Tap&) {
    if (!controls_.tap) return fail("there is no start tap here");
    const std::string why = controls_.tap(world_);
    return why.empty() ? true : fail(why);
}

bool ScriptDriver::run(const action::SetKey& a) {
    // The alternative chosen at parsing picks the setter, so the written type decides how the key
    // is stored.
    if (const auto* i = std::get_if<int32_t>(&a.value))
        world_.settings().setInt(a.key, *i);
    else
        world_.settings().setFloat(a.key, std::get<float>(a.value));
    return true;
}

bool ScriptDriver::run(const action::ExpectKey& a) {
    if (const auto* f = std::get_if<float>(&a.value)) {
        const float found = world_.settings().getFloat(a.key, 0.0f);
        // An absolute margin, the same at every size: 0.5 matches 0.50005 but not 0.5002. Integers
        // below must be equal.
        if (std::fabs(found - *f) <= 1e-4) return true;
        return fail(fmt::format("expected {} = {}, found {}", quote(a.key), a.written, found));
    }
    const int32_t found = world_.settings().getInt(a.key, 0);
    if (found == std::get<int32_t>(a.value)) return true;
    return fail(fmt::format("expected {} = {}, found {}", quote(a.key), a.written, found));
}

bool ScriptDriver::run(const action::ExpectScene& a) {
    const int found = world_.activeSceneIndex();
    if (found == a.index) return true;
    return fail(
        fmt::format("expected scene {}, found scene {} ({})", a.index, found, world_.activeSceneName()));
}

bool ScriptDriver::expectShown(const std::string& name, bool wanted) {
    const engine::Object* o = findAny(world_, name);
    // A missing object fails expect-hidden as well, so a misspelt name cannot pass for a hidden
    // one.
    if (!o)
        return fail(fmt::format("expected {} to be {}, found no object of that name", quote(name),
                                wanted ? "shown" : "hidden"));
    const bool shown = isShown(*o);
    if (shown == wanted) return true;
    return fail(fmt::format("expected {} to be {}, found it {}", quote(name), wanted ? "shown" : "hidden",
                            shown ? "shown" : "hidden"));
}

bool ScriptDriver::run(const action::ExpectShown& a) {
    return expectShown(a.name, true);
}

bool ScriptDriver::run(const action::ExpectHidden& a) {
    return expectShown(a.name, false);
}

bool ScriptDriver::run(const action::ExpectText& a) {
    const engine::Object* o = findAny(world_, a.name);
    // A missing object and an object without a Text component both end as null and share one
    // message.
    const engine::Text* text = o ? o->getComponent<engine::Text>() : nullptr;
    if (!text)
        return fail(
            fmt::format("expected text {} on {}, found no text of that name", quote(a.text), quote(a.name)));
    if (text->text == a.text) return true;
    return fail(
        fmt::format("expected text {} on {}, found {}", quote(a.text), quote(a.name), quote(text->text)));
}

bool ScriptDriver::run(const action::ExpectLog& a) {
    // Lowered before the search, so zero below means that this is the last expect-log.
    --expectLogsLeft_;
    const auto& lines = log_.lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(a.text) != std::string::npos) {
            // The oldest match wins and later lines stay for the next expect-log. With lines A, B,
            // A, a match on B drops the first two and leaves the last A to be found.
            if (expectLogsLeft_ == 0)
                log_.stopKeeping();
            else
                log_.dropThrough(i);
            return true;
        }
    return fail(fmt::format("expected a log line containing {} since the last expect-log, found none",
                            quote(a.text)));
}

bool ScriptDriver::run(const action::Ads& a) {
    if (!controls_.setAds) return fail("there are no ad networks to set");
    const std::string why = controls_.setAds(a.key, a.value);
    return why.empty() ? true : fail(why);
}

}  // namespace app
