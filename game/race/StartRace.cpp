/*
 * Takes a race from its setup to the release. start() binds the chosen horse to the starters,
 * camera, minimap and sprint button; OpenGates() counts down and then sets the perfect-start
 * slider filling. The release is start_Game(), reached from start_Manually() on a tap or from
 * start_Slider() once the slider is full, and either path cancels the slider's repeating call. The
 * delay it is given goes to the player's starter in AiHorse[0], so start() has to run first.
 */
#include "game/race/StartRace.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/race/LevelManager.hpp"
#include "game/scene_names.hpp"
#include "game/scene_refs.hpp"
#include "packages/animal_controller/DelayedEventRaiser.hpp"
#include "packages/animator/Animator.hpp"
#include "packages/tween/Tween.hpp"

namespace game {

namespace {
constexpr float kPerfectDelay = 0.1f;  // player's start after a tap in the perfect window
constexpr float kOffTimeDelay = 1.0f;  // after an early or late tap
constexpr float kNoTapDelay = 1.2f;    // after the slider filled without a tap
constexpr float kRivalDelayMin = 0.1f;
constexpr float kRivalDelayMax = 0.5f;
constexpr float kLastStarterExtra = 0.3f;

// The verdicts of a tap, by where the slider stood.
struct TapVerdict {
    float delay;
    int text;  // entry of Perfection_Text
    bool late;
};
constexpr TapVerdict kEarly{kOffTimeDelay, 0, true};
constexpr TapVerdict kPerfect{kPerfectDelay, 1, false};
constexpr TapVerdict kLate{kOffTimeDelay, 2, true};

// Both ends of the window count as perfect: a value equal to kPerfectFrom or kPerfectTo still gets
// the short delay.
TapVerdict verdictFor(float v) {
    if (v < StartRace::kPerfectFrom) return kEarly;
    if (v <= StartRace::kPerfectTo) return kPerfect;
    return kLate;
}

packages::DelayedEventRaiser* raiserOf(engine::Object* starter) {
    return starter ? starter->getComponent<packages::DelayedEventRaiser>() : nullptr;
}

engine::AudioSource* commentarySource() {
    Sound_Manager* sound = Sound_Manager::instance.get();
    return sound ? sound->Commentary.get() : nullptr;
}
}  // namespace

void StartRace::awake() {
    if (!instance) instance = this;
    world().setTimeScale(1.0f);
}

void StartRace::start() {
    // The result is not used: start() goes on with whatever is wired, which is why later steps
    // check each reference again.
    reportUnwired("StartRace", object(),
                  {{"Circle", Circle.size() >= 3},
                   {"Gates", static_cast<bool>(Gates)},
                   {"countdown_Text", static_cast<bool>(countdown_Text)},
                   {"Count_Down", Count_Down.size() >= 3},
                   {"slider", static_cast<bool>(slider)},
                   {"Race_Button", static_cast<bool>(Race_Button)},
                   {"Perfection_Text", Perfection_Text.size() >= 3},
                   {"CMTarget", static_cast<bool>(CMTarget)},
                   {"UGUIMap", static_cast<bool>(UGUIMap)}});
    LevelManager* levels = LevelManager::instacne.get();
    if (!levels) {
        engine::Log::error("StartRace: no LevelManager in the scene; the player's horse is not bound");
    } else {
        const int s = levels->selectedHorse();
        const bool upper = levels->upperTier();
        // Entry 0 is kept for the player's starter and the rivals follow from entry 1;
        // start_Game() hands out its delays by that order.
        if (AiHorse.empty()) AiHorse.resize(1);
        AiHorse[0] = entry(upper ? PlayersAi : PlayersAi_2, s);
        if (!AiHorse[0]) engine::Log::error(fmt::format("StartRace: no starter for store horse {}", s));
        // The camera target and the rotator are looked up by tag in the whole world, not through
        // AiHorse[0], so the chosen horse must already be active here.
        engine::Object* cameraTarget = world().findWithTag(tag::kCameraTarget);
        if (packages::FreeLookCamera* cam = CMTarget.get(); cam && cameraTarget) {
            cam->follow = &cameraTarget->transform();
            cam->lookAt = &cameraTarget->transform();
        }
        engine::Object* rotator = world().findWithTag(tag::kRotator);
        if (packages::Minimap* map = UGUIMap.get(); map && rotator) map->target = &rotator->transform();
        if (!cameraTarget || !rotator)
            engine::Log::error("StartRace: the chosen horse has no active CameraTarget or Rotator");
        sprintButton = entry(upper ? levels->PlayerSprintBtns : levels->PlayerSprintBtns_2, s);
    }
    // startTimer must stay false until the release, because RaceSounds takes it as the sign to
    // play its "go".
    startTimer = false;
    timer = 0.0f;
    sinceRelease_ = 0.0f;
    released_ = false;
}

void StartRace::update() {
    // Both clocks begin at the release, but timer stands still whenever startTimer is cleared,
    // while sinceRelease_ depends on released_ alone.
    if (startTimer) timer += world().deltaTime();
    if (released_) sinceRelease_ += world().deltaTime();
}

// --- start circles ------------------------------------------------------------------------------

void StartRace::OnclickStart() {
    // With i at 0, the circles come on 1, 2 and 3 seconds after the click; the call at 4 seconds
    // finds i at 3 and cancels the repetition.
    invokeRepeating(&StartRace::Enable_Circle, 1.0f, 1.0f);
}

void StartRace::Enable_Circle() {
    if (i > 2) {
        cancelInvoke(&StartRace::Enable_Circle);
        return;
    }
    if (engine::Object* circle = entry(Circle, i)) circle->setActive(true);
    ++i;
}

// --- countdown ----------------------------------------------------------------------------------

void StartRace::OpenGates() {
    startSequence(countdown());
}

engine::Sequence StartRace::countdown() {
    if (engine::AudioSource* commentary = commentarySource()) commentary->playOnAwake = false;
    currCountdownValue = 3.0f;
    size_t clip = 0;
    while (currCountdownValue > 0.0f) {
        // The source is fetched anew each round, since a one-second wait lies between rounds and
        // it may be gone by then. If Count_Down has fewer clips than rounds, the clip set last
        // plays again.
        if (engine::AudioSource* commentary = commentarySource()) {
            if (clip < Count_Down.size()) commentary->clip = Count_Down[clip];
            commentary->play();
            commentary->loop = false;
        }
        ++clip;
        if (countdown_Text) countdown_Text->text = fmt::format("{}", currCountdownValue);
        co_await engine::WaitSeconds{1.0f};
        currCountdownValue -= 1.0f;
    }
    if (countdown_Text) {
        countdown_Text->text = "GO";
        countdown_Text->object().setActive(false);
    }
    startSliderCalls();
    setActive(Race_Button, true);
}

// --- perfect-start slider -----------------------------------------------------------------------

void StartRace::startSliderCalls() {
    // The interval is worked out once, from the frame time at this moment, and does not follow
    // later changes in frame time.
    invokeRepeating(&StartRace::start_Slider, 0.01f, world().deltaTime() * 0.5f);
}

void StartRace::start_Slider() {
    engine::Slider* s = slider.get();
    if (!s) {
        cancelInvoke(&StartRace::start_Slider);
        return;
    }
    // The slider shows the share of duration that has passed, so half the duration reads 0.5. With
    // both at 0 the other branch is taken and nothing is divided by zero.
    if (currentTime < duration) {
        s->setValue(currentTime / duration);
        currentTime += world().deltaTime();
        world().setTimeScale(1.0f);
    } else {
        // Writing exactly 1 lets the exact comparison below succeed, provided the slider's
        // maxValue is 1.
        s->setValue(1.0f);
    }
    if (s->value() != s->maxValue) return;
    // Full without a tap: the automatic start.
    cancelInvoke(&StartRace::start_Slider);
    start_Game(kNoTapDelay);
    setActive(Race_Button, false);
    Gates_Open();
    s->object().setActive(false);
    showVerdict(kLate.text);
    invoke(&StartRace::deActive_Perfection_Text, 2.0f);
    late = true;
    setActive(Gameplay, true);
    playCommentary();
}

void StartRace::start_Manually() {
    // The value is read before the slider is hidden further down; with no slider it counts as 0.
    const TapVerdict verdict = verdictFor(slider ? slider->value() : 0.0f);
    start_Game(verdict.delay);
    showVerdict(verdict.text);
    late = verdict.late;
    playCommentary();
    // Stops the filling, so that start_Slider() cannot fill up after the tap and release the race
    // a second time.
    cancelInvoke(&StartRace::start_Slider);
    setObjectActive(slider, false);
    invoke(&StartRace::deActive_Perfection_Text, 2.0f);
}

void StartRace::deActive_Perfection_Text() {
    // Hides every verdict, so it need not know which one was shown.
    for (const auto& text : Perfection_Text) setActive(text, false);
}

void StartRace::showVerdict(int index) {
    if (engine::Object* text = entry(Perfection_Text, index)) text->setActive(true);
}

void StartRace::playCommentary() {
    engine::AudioSource* commentary = commentarySource();
    if (!commentary) return;
    // Uses the same source as the countdown, replacing its last clip and turning looping back on.
    commentary->clip = Commantry;
    commentary->loop = true;
    commentary->play();
}

// clang takes a sequence that starts its next round after a wait for endless recursion; it is not.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winfinite-recursion"
#endif
engine::Sequence StartRace::FillSlider() {
    co_await engine::WaitSeconds{0.1f};
    if (slider) slider->setValue(slider->value() + 0.1f);
    startSequence(FillSlider());
}
#ifdef __clang__
#pragma clang diagnostic pop
#endif

// --- the release --------------------------------------------------------------------------------

void StartRace::Gates_Open() {
    for (i = 0; i < static_cast<int>(Race_Gates.size()); ++i)
        if (engine::Object* part = entry(Race_Gates, i))
            if (auto* tween = part->getComponent<packages::Tween>()) tween->play();
}

void StartRace::start_Game(float delay) {
    world().setTimeScale(1.0f);
    if (engine::Object* gates = Gates.get())
        if (auto* animator = gates->getComponent<packages::Animator>()) animator->setEnabled(true);
    invoke(&StartRace::active_Movement, 1.0f);
    invoke(&StartRace::deActive_Gates, 5.0f);
    setActive(sprintButton, true);
    setActive(currPositionText, true);
    startTimer = true;
    // Starts sinceRelease_ in update(); start() is where it is set back to false.
    released_ = true;

    const int count = static_cast<int>(AiHorse.size());
    if (auto* player = raiserOf(entry(AiHorse, 0))) player->delay = delay;
    // Two passes over the rivals; with the usual five starters they cover entries 1-2 and 3-4.
    engine::Random& random = world().random();
    // With five entries this pass covers 1 and 2 and the next 3 and 4. With six they cover 1 to 3
    // and 3 to 5: entry 3 draws twice, the second value stands, and the extra draw shifts the
    // random numbers that follow.
    for (int k = 1; k <= count - 3; ++k)
        if (auto* rival = raiserOf(entry(AiHorse, k)))
            rival->delay = random.range(kRivalDelayMin, kRivalDelayMax);
    if (count >= 4)
        for (int k = 3; k <= count - 1; ++k)
            if (auto* rival = raiserOf(entry(AiHorse, k)))
                rival->delay = random.range(kRivalDelayMin, kRivalDelayMax);
    // Comes after the random draws, which would overwrite it: with five entries, entry 4 ends up
    // between 0.4 and 0.8.
    if (auto* last = raiserOf(entry(AiHorse, count - 1))) last->delay += kLastStarterExtra;
    // Enabling has a pass of its own after all delays are final, so a raiser that reads its delay
    // on being enabled gets the right one.
    for (int k = 0; k < count; ++k)
        if (auto* starter = raiserOf(entry(AiHorse, k))) starter->setEnabled(true);

    setActive(StartingEffects, true);
    invoke(&StartRace::deActive_Start_Particles, 1.5f);
    if (LevelManager* levels = LevelManager::instacne.get()) levels->deactive_LevelStatement();
}

void StartRace::active_Movement() {
    setActive(movement_Joystick, true);
}

void StartRace::deActive_Gates() {
    setActive(Gates, false);
    // Runs five seconds after start_Game(), so the finish line is switched on well after the
    // start, together with the gates' removal.
    setActive(finishLine, true);
    cancelInvoke(&StartRace::deActive_Gates);
}

void StartRace::deActive_Start_Particles() {
    setActive(StartingEffects, false);
}

void StartRace::Restart() {
    world().loadScene(0);
}

}  // namespace game
