#include "app/headless/script_driver.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/common/ui_actions.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"

namespace app {
namespace {

CallArgument argumentOf(const ScriptCommand& c) {
    return {c.hasArg, c.argIsInt, static_cast<int>(c.number), c.text};
}

}  // namespace

ScriptError validateScript(const Script& script, const OperationTable& operations,
                           const GameControls& controls) {
    for (const auto& c : script.commands) {
        if (c.op == ScriptOp::Call) {
            if (std::string why = operations.check(c.name, argumentOf(c)); !why.empty()) return {c.line, why};
        }
        if (c.op == ScriptOp::Ads && controls.checkAds) {
            if (std::string why = controls.checkAds(c.name, c.text); !why.empty()) return {c.line, why};
        }
    }
    return {0, {}};
}

void LogLines::dropThrough(size_t index) {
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
    for (const auto& c : script_.commands)
        if (c.op == ScriptOp::ExpectLog) ++expectLogsLeft_;
    if (expectLogsLeft_ == 0) log_.stopKeeping();
}

bool ScriptDriver::fail(const ScriptCommand& c, const std::string& why) {
    failure_ = fmt::format("line {}: {}", c.line, why);
    return false;
}

ScriptDriver::Status ScriptDriver::beforeFrame() {
    if (!failure_.empty()) return Status::Failed;
    if (timed_) return Status::Running;
    while (next_ < script_.commands.size()) {
        const ScriptCommand& c = script_.commands[next_++];
        if (!startTimed(c)) return Status::Failed;
        if (timed_) return Status::Running;
        if (!runInstant(c)) return Status::Failed;
    }
    return Status::Done;
}

bool ScriptDriver::startTimed(const ScriptCommand& c) {
    switch (c.op) {
        case ScriptOp::Wait:
        case ScriptOp::Frames:
            break;
        case ScriptOp::Steer: {
            if (!controls_.steer) return fail(c, "steering is not available");
            if (std::string why = controls_.steer(world_, static_cast<float>(c.number)); !why.empty())
                return fail(c, why);
            break;
        }
        case ScriptOp::Sprint: {
            if (!controls_.sprint) return fail(c, "the sprint button is not available");
            if (std::string why = controls_.sprint(world_, true); !why.empty()) return fail(c, why);
            break;
        }
        default:
            return true;  // not a timed action
    }
    timed_ = &c;
    remaining_ = c.op == ScriptOp::Steer ? c.seconds : c.number;
    if (remaining_ <= 0.0) finishTimed();
    return true;
}

void ScriptDriver::finishTimed() {
    if (!timed_) return;
    if (timed_->op == ScriptOp::Steer && controls_.steer) controls_.steer(world_, 0.0f);
    if (timed_->op == ScriptOp::Sprint && controls_.sprint) controls_.sprint(world_, false);
    timed_ = nullptr;
}

void ScriptDriver::afterFrame(float frameSeconds) {
    if (!timed_) return;
    if (timed_->op == ScriptOp::Frames) {
        remaining_ -= 1.0;
    } else {
        const double game = world_.timeScale() > 0.0f ? frameSeconds * world_.timeScale() : frameSeconds;
        remaining_ -= game;
    }
    if (remaining_ <= 1e-9) finishTimed();
}

bool ScriptDriver::runInstant(const ScriptCommand& c) {
    switch (c.op) {
        case ScriptOp::Call: {
            const std::string why = operations_.call(world_, c.name, argumentOf(c));
            return why.empty() ? true : fail(c, why);
        }
        case ScriptOp::Press:
            if (pressButton(world_, c.name)) return true;
            return fail(c, fmt::format("no shown button named or labelled \"{}\" accepts a press", c.name));
        case ScriptOp::Tap: {
            if (!controls_.tap) return fail(c, "there is no start tap here");
            const std::string why = controls_.tap(world_);
            return why.empty() ? true : fail(c, why);
        }
        case ScriptOp::SetKey:
            if (c.isFloat) {
                world_.settings().setFloat(c.name, static_cast<float>(c.number));
            } else {
                world_.settings().setInt(c.name, static_cast<int32_t>(c.number));
            }
            return true;
        case ScriptOp::ExpectKey: {
            if (c.isFloat) {
                const float found = world_.settings().getFloat(c.name, 0.0f);
                if (std::fabs(found - c.number) <= 1e-4) return true;
                return fail(c, fmt::format("expected {} = {}, found {}", c.name, c.text, found));
            }
            const int found = world_.settings().getInt(c.name, 0);
            if (found == static_cast<int>(c.number)) return true;
            return fail(c, fmt::format("expected {} = {}, found {}", c.name, c.text, found));
        }
        case ScriptOp::ExpectScene: {
            const int found = world_.activeSceneIndex();
            if (found == static_cast<int>(c.number)) return true;
            return fail(c, fmt::format("expected scene {}, found scene {} ({})", static_cast<int>(c.number),
                                       found, world_.activeSceneName()));
        }
        case ScriptOp::ExpectShown:
        case ScriptOp::ExpectHidden: {
            const engine::Object* o = findAny(world_, c.name);
            if (!o)
                return fail(c, fmt::format("expected {} to be {}, found no object of that name", c.name,
                                           c.op == ScriptOp::ExpectShown ? "shown" : "hidden"));
            const bool shown = isShown(*o);
            if (shown == (c.op == ScriptOp::ExpectShown)) return true;
            return fail(c, fmt::format("expected {} to be {}, found it {}", c.name,
                                       shown ? "hidden" : "shown", shown ? "shown" : "hidden"));
        }
        case ScriptOp::ExpectText: {
            const engine::Object* o = findAny(world_, c.name);
            const engine::Text* text = o ? o->getComponent<engine::Text>() : nullptr;
            if (!text)
                return fail(
                    c, fmt::format("expected text \"{}\" on {}, found no text of that name", c.text, c.name));
            if (text->text == c.text) return true;
            return fail(c,
                        fmt::format("expected text \"{}\" on {}, found \"{}\"", c.text, c.name, text->text));
        }
        case ScriptOp::ExpectLog: {
            --expectLogsLeft_;
            const auto& lines = log_.lines();
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].find(c.text) != std::string::npos) {
                    if (expectLogsLeft_ == 0)
                        log_.stopKeeping();
                    else
                        log_.dropThrough(i);
                    return true;
                }
            return fail(
                c, fmt::format("expected a log line containing \"{}\" since the last expect-log, found none",
                               c.text));
        }
        case ScriptOp::Ads: {
            if (!controls_.setAds) return fail(c, "there are no ad networks to set");
            const std::string why = controls_.setAds(c.name, c.text);
            return why.empty() ? true : fail(c, why);
        }
        default:
            return true;
    }
}

}  // namespace app
