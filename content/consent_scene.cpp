#include "content/consent_scene.hpp"

#include "content/ads_config.hpp"
#include "content/layout/consent_layout.hpp"
#include "content/ui_kit.hpp"
#include "game/ads/QulityManager.hpp"
#include "game/ads/ramcheck.hpp"
#include "game/menus/animation.hpp"
#include "game/menus/privacyPolicy.hpp"
#include "game/scene_names.hpp"

namespace content {

void buildConsentScene(engine::World& world, sdk::Services* services) {
    const auto& l = layout::kConsent;
    Ui ui{world};
    // The device gate first: every ad call, the orchestrator's start included, reads its flags.
    world.createObject("ramcheck").addComponent<game::ramcheck>();

    engine::Canvas& canvas = ui.canvas("ConsentCanvas");
    ui.backdrop(canvas.object(), Palette::firstScreen());
    auto& policy = world.createObject("privacyPolicy").addComponent<game::privacyPolicy>();
    policy.sceneToLoad = "menu";

    engine::Object& question = ui.group(game::names::kPrivacyPanel, canvas.object(), false);
    ui.image("Privacy Box", question, l.box, "panel", Palette::solidPanel());
    ui.text("Privacy Question", question, l.question,
            "We store your progress on this device and show ads. Do you agree to our privacy policy?",
            l.questionSize);
    ui.button(game::names::kAgree, question, l.agree, "Agree",
              call(policy, &game::privacyPolicy::OnAgreeButton));
    ui.button(game::names::kClose, question, l.close, "Close",
              call(policy, &game::privacyPolicy::OnCloseButton));
    policy.PrivacyPanel = &question;
    ui.noWayBack(question);  // the question is answered by its buttons: Close declines

    // The loading panel stays shown with the answered question: a screen of its own above it, opaque,
    // that takes every press, so that the question is neither seen nor pressed again.
    engine::Object& loading = ui.group(game::names::kLoadingPanel, canvas.object(), false);
    loading.addComponent<engine::Canvas>().sortOrder = 1;
    ui.noWayBack(loading);
    ui.backdrop(loading, Palette::firstScreen());
    ui.text("Loading Title", loading, l.title, "HORSE RACE", l.titleSize, Palette::accent());
    engine::Image& spinner = ui.image("Loading Spinner", loading, l.spinner, "spinner0");
    spinner.object().addComponent<game::animation>().sprAnim = {"spinner0", "spinner1", "spinner2"};
    ui.image("Progress Track", loading, l.progress, "bar", Palette::dim());
    engine::Image& bar = ui.image("progressBar", loading, l.progress, "bar", Palette::accent());
    bar.fillAmount = 0.0f;
    policy.progressBar = &bar;
    policy.percentLoaded = &ui.text("percentLoaded", loading, l.percent, "0%", l.percentSize);
    policy.loadingPanel = &loading;

    // Quality: three decorative objects that small phones go without.
    auto& quality = world.createObject("QulityManager").addComponent<game::QulityManager>();
    engine::Object* extras[3];
    const char* names[] = {"Clouds", "Birds", "Flags"};
    const engine::Rect places[] = {l.clouds, l.birds, l.flags};
    for (int i = 0; i < 3; ++i)
        extras[i] = &ui.image(names[i], canvas.object(), places[i], names[i], {1, 1, 1, 0.4f}).object();
    quality.m1 = extras[0];
    quality.m2 = extras[1];
    quality.m3 = extras[2];

    buildAdsManager(world, services);
}

}  // namespace content
