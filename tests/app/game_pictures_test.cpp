// Every picture the real scenes name has a drawing of its own in the window, none a look made from its
// name: the images' pictures, the flipbooks' frames and the pictures the level list puts up.
#include "app/window/view/game_pictures.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/game_content.hpp"
#include "engine/log.hpp"
#include "game/menus/animation.hpp"
#include "game/menus/modeselection.hpp"
#include "tests/support/test_world.hpp"

namespace {

std::set<std::string> picturesNamed(engine::World& world) {
    std::set<std::string> names;
    for (const auto& o : world.objects()) {
        for (const auto* image : o->getComponents<engine::Image>())
            if (!image->picture.empty()) names.insert(image->picture);
        for (const auto* flipbook : o->getComponents<game::animation>())
            names.insert(flipbook->sprAnim.begin(), flipbook->sprAnim.end());
        for (const auto* modes : o->getComponents<game::modeselection>())
            names.insert({modes->emptyStar, modes->fillStar, modes->Level_Complete});
    }
    return names;
}

TEST(GamePictures, EveryPictureTheScenesNameHasADrawingOfItsOwn) {
    app::PictureBook book;
    app::addGamePictures(book);
    engine::LogCapture quiet;
    testing_support::TestWorld w;
    w->setBuildList(content::buildList(nullptr));
    for (int scene : {content::kConsentScene, content::kMenuScene, content::kRaceScene}) {
        w->loadSceneNow(scene);
        w.frames(1);
        for (const std::string& name : picturesNamed(*w)) EXPECT_TRUE(book.knows(name)) << name;
    }
}

}  // namespace
