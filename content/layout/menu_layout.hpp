#pragma once
// Where the menu scene's screens put their parts, on the reference screen (see screen_layout.hpp).
#include "content/layout/screen_layout.hpp"

namespace content::layout {

struct MainMenuLayout {
    Rect title, play, horses, settings;
    Rect rateUs, privacy, moreGames, exit;  // the row along the bottom
    Rect horse;                             // the selected horse standing in the menu
};
inline constexpr MainMenuLayout kMainMenu{
    .title = {.x = 420, .y = 165, .width = 1080, .height = 140},
    .play = centred(330),  // a thumb's touch area apart
    .horses = centred(470),
    .settings = centred(610),
    .rateUs = {.x = 60, .y = 900, .width = 300, .height = 90},
    .privacy = {.x = 400, .y = 900, .width = 300, .height = 90},
    .moreGames = {.x = 740, .y = 900, .width = 300, .height = 90},
    .exit = {.x = 1560, .y = 900, .width = 300, .height = 90},
    .horse = {.x = 1260, .y = 420, .width = 520, .height = 360},
};

// The wallet, over the menu screens at the top right, below the banner strip.
struct WalletLayout {
    Rect coin, coins;
    float size;
};
inline constexpr WalletLayout kWallet{
    .coin = {.x = 1530, .y = 180, .width = 70, .height = 70},
    .coins = {.x = 1600, .y = 172, .width = 230, .height = 86},
    .size = 52,
};

struct DialogLayout {
    Rect panel, text, ok;
    float textSize;
};
// Over the main menu's title from its top, so that the title does not peek out half covered.
inline constexpr DialogLayout kWelcome{
    .panel = {.x = 460, .y = 165, .width = 1000, .height = 600},
    .text = {.x = 520, .y = 225, .width = 880, .height = 320},
    .ok = centred(625, 400, 100),
    .textSize = kBodySize,
};
inline constexpr DialogLayout kNotEnoughCoins{
    .panel = {.x = 560, .y = 340, .width = 800, .height = 400},
    .text = {.x = 600, .y = 370, .width = 720, .height = 90},
    .ok = centred(610, 300, 100),
    .textSize = 56,
};
inline constexpr Rect kShortfall{.x = 600, .y = 470, .width = 720, .height = 80};
inline constexpr float kShortfallSize = 40;

inline constexpr SoundControlsLayout kSettingsSound = soundControlsRightOfBanner(320);
inline constexpr Rect kHowToPlay{.x = kBannerFreeLeft, .y = 700, .width = 640, .height = 348};  // under them
// The ghost horse's switch, right of the help and above the way back, in the size of the sound switches.
inline constexpr Rect kGhostSwitch{
    .x = kColumnBack.x, .y = 770, .width = kSettingsSound.switchWidth, .height = kSettingsSound.rowHeight};

struct ModesLayout {
    Rect first;                              // mode 1's button; the others follow to its right
    float step;                              // from one mode's left edge to the next one's
    float labelTop, labelHeight, labelSize;  // the mode's name, inside its button
    float markerGap, markerHeight;           // the chosen mode's marker, under its button
    Rect chooseLevels, unlockAll;
};
inline constexpr ModesLayout kModes{
    .first = {.x = 180, .y = 320, .width = 360, .height = 360},
    .step = 410,
    .labelTop = 130,
    .labelHeight = 100,
    .labelSize = 48,
    .markerGap = 10,
    .markerHeight = 16,
    .chooseLevels = centred(780),
    .unlockAll = {.x = 1500, .y = 900, .width = 360, .height = 100},
};

struct LevelsLayout {
    Rect first;  // level 1's button; the others follow, perRow to a row
    int perRow;
    float columnStep, rowStep;
    // On and around a level's button: the open mark in its corner, the highest open level's marker
    // under it, its number, the glow of a completed level, and the line along its bottom.
    Rect openMark;
    float markerGap, markerHeight, numberSize, shine, lineRise, lineHeight;
    Rect scroll;
    Rect firstDescription;  // the level's details, one line under the other
    float descriptionStep, descriptionSize;
    Rect firstStar;  // three stars side by side
    float starStep;
    Rect race;
};
inline constexpr LevelsLayout kLevels{
    .first = {.x = 100, .y = 320, .width = 170, .height = 170},
    .perRow = 5,
    .columnStep = 200,
    .rowStep = 220,
    .openMark = {.x = 10, .y = 10, .width = 40, .height = 40},
    .markerGap = 4,
    .markerHeight = 12,
    .numberSize = 64,
    .shine = 8,
    .lineRise = 10,
    .lineHeight = 6,
    .scroll = {.x = 100, .y = 780, .width = 970, .height = 20},
    .firstDescription = {.x = 1110, .y = 300, .width = 790, .height = 60},
    .descriptionStep = 66,
    .descriptionSize = 36,
    .firstStar = {.x = 1260, .y = 650, .width = 140, .height = 140},
    .starStep = 170,
    .race = {.x = 1360, .y = 850, .width = 400, .height = 110},
};

struct StoreLayout {
    Rect horse, name, lock, price, selected;
    Rect left, right;
    Rect firstStatLabel, firstStatBar;  // Speed; Stamina and Jump below it
    float statStep;
    Rect buyOrSelect, freeCoins, message;
    Rect balanceCoin, balance;  // the store's own balance, at the top left
    float nameSize, priceSize, selectedSize, statSize, balanceSize, messageSize;
};
inline constexpr StoreLayout kStore{
    .horse = {.x = 660, .y = 370, .width = 600, .height = 380},
    .name = {.x = 660, .y = 290, .width = 600, .height = 70},
    .lock = {.x = 900, .y = 480, .width = 120, .height = 140},
    .price = {.x = 660, .y = 760, .width = 600, .height = 64},
    .selected = {.x = 1270, .y = 296, .width = 210, .height = 60},
    .left = {.x = 470, .y = 490, .width = 140, .height = 140},
    .right = {.x = 1310, .y = 490, .width = 140, .height = 140},
    .firstStatLabel = {.x = 1520, .y = 360, .width = 340, .height = 50},
    .firstStatBar = {.x = 1520, .y = 414, .width = 340, .height = 30},
    .statStep = 120,
    .buyOrSelect = centred(850, 400),
    .freeCoins = {.x = 1500, .y = 900, .width = 360, .height = 100},
    .message = {.x = 380, .y = 975, .width = 1080, .height = 60},
    .balanceCoin = {.x = 60, .y = 180, .width = 70, .height = 70},
    .balance = {.x = 130, .y = 172, .width = 230, .height = 86},
    .nameSize = 56,
    .priceSize = 48,
    .selectedSize = kSmallestSize,
    .statSize = 36,
    .balanceSize = 48,
    .messageSize = kBodySize,
};

struct YourHorseLayout {
    Rect horse, name, openStore;
    float nameSize;
};
inline constexpr YourHorseLayout kYourHorse{
    .horse = {.x = 560, .y = 320, .width = 800, .height = 480},
    .name = {.x = 560, .y = 280, .width = 800, .height = 60},
    .openStore = centred(840),
    .nameSize = 52,
};

// The exit question, with the large banner beside it.
struct ExitLayout {
    Rect yes, no;
};
inline constexpr ExitLayout kExit{
    .yes = {.x = 980, .y = 400, .width = 420, .height = 110},
    .no = {.x = 1440, .y = 400, .width = 420, .height = 110},
};

struct PrivacyLayout {
    Rect text, policy;
};
inline constexpr PrivacyLayout kPrivacy{
    .text = {.x = 260, .y = 320, .width = 1400, .height = 260},
    .policy = centred(640),
};

struct RateLayout {
    Rect now, later;
};
inline constexpr RateLayout kRate{.now = centred(420), .later = centred(560)};

}  // namespace content::layout
