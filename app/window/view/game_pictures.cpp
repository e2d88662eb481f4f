#include "app/window/view/game_pictures.hpp"

namespace app {
namespace {

struct Look {
    const char* name;
    Picture picture;
};

constexpr engine::Color kPlain = {1, 1, 1, 1};
constexpr engine::Color kDimmed = {0.35f, 0.35f, 0.38f, 1};

const Look kLooks[] = {
    {"panel", {Shape::Panel, kPlain}},        {"button", {Shape::Panel, kPlain}},
    {"bar", {Shape::Panel, kPlain}},          {"line", {Shape::Panel, kPlain}},
    {"marker", {Shape::Panel, kPlain}},       {"meadow", {Shape::Panel, kPlain}},
    {"shine", {Shape::Panel, kPlain}},        {"level", {Shape::Panel, kPlain}},
    {"circle", {Shape::Circle, kPlain}},      {"joystick", {Shape::Circle, kPlain}},
    {"coin", {Shape::Circle, kPlain}},        {"open", {Shape::Circle, kPlain}},
    {"fillStar", {Shape::Star, kPlain}},      {"emptyStar", {Shape::Star, kDimmed}},
    {"levelComplete", {Shape::Star, kPlain}}, {"horse", {Shape::Horse, kPlain}},
};

}  // namespace

void addGamePictures(PictureBook& book) {
    for (const Look& look : kLooks) book.set(look.name, look.picture);
}

}  // namespace app
