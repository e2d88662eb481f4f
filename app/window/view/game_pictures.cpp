/*
 * Holds a fixed table that gives each picture name a shape and a tint, and copies it into a
 * picture book under those names. The tint multiplies the image's own colour, so white leaves the
 * colour to the scene while the others darken or gild it. The book keeps the last picture set for
 * a name, so later changes to a name win over this table.
 */
#include "app/window/view/game_pictures.hpp"

#include "app/window/view/style.hpp"

namespace app {
namespace {

struct Look {
    const char* name;
    // The phase stays 0 unless an entry gives one, as the spinner's three frames do.
    Picture picture;
};

constexpr engine::Color kPlain = {1, 1, 1, 1};
// Alpha stays 1, so an empty star is dark rather than see-through.
constexpr engine::Color kDimmed = {0.35f, 0.35f, 0.38f, 1};

// Every picture the game's scenes name.
const Look kLooks[] = {
    {"backdrop", {Shape::Panel, kPlain}},
    {"panel", {Shape::Rounded, kPlain}},
    {"button", {Shape::Rounded, kPlain}},
    {"level", {Shape::Rounded, kPlain}},
    {"badge", {Shape::Rounded, kPlain}},
    {"shine", {Shape::Rounded, kPlain}},
    {"sprintButton", {Shape::Dot, kPlain}},
    {"sprintButtonPressed", {Shape::Dot, {0.7f, 0.7f, 0.7f, 1}}},  // darker, as if pushed in
    {"bar", {Shape::Rounded, kPlain}},
    {"line", {Shape::Panel, kPlain}},
    {"marker", {Shape::Rounded, kPlain}},
    {"meadow", {Shape::Panel, kPlain}},
    {"off", {Shape::Rounded, kPlain}},
    {"marker dot", {Shape::Dot, kPlain}},
    {"joystick", {Shape::Ring, kPlain}},
    {"circle", {Shape::Light, kPlain}},
    {"coin", {Shape::Coin, kPlain}},
    {"open", {Shape::OpenLock, kPlain}},
    {"lock", {Shape::Lock, style::kGold}},
    {"fillStar", {Shape::StarIcon, kPlain}},
    {"emptyStar", {Shape::StarIcon, kDimmed}},
    {"levelComplete", {Shape::Rounded, style::kGold}},
    {"trophy", {Shape::Trophy, style::kGold}},
    {"confetti", {Shape::Confetti, kPlain}},
    {"arrowLeft", {Shape::ArrowLeft, kPlain}},
    {"arrowRight", {Shape::ArrowRight, kPlain}},
    {"spinner0", {Shape::Spinner, kPlain, 0}},
    {"spinner1", {Shape::Spinner, kPlain, 1}},
    {"spinner2", {Shape::Spinner, kPlain, 2}},
    {"progressTrack", {Shape::Track, kPlain}},
    {"horse", {Shape::Horse, kPlain}},
    {"Clouds", {Shape::Clouds, kPlain}},
    {"Birds", {Shape::Birds, kPlain}},
    {"Flags", {Shape::Flags, kPlain}},
};

}  // namespace

// Overwrites these names and leaves others alone; a caller with its own look for one must set it
// afterwards.
void addGamePictures(PictureBook& book) {
    for (const Look& look : kLooks) book.set(look.name, look.picture);
}

}  // namespace app
