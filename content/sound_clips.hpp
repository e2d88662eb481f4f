#pragma once
// The game's sound clips by name, with their lengths, as the files in sounds/ hold them (the app's clip
// test checks that each length is its file's). The names are the files' without ".ogg".
#include "engine/audio.hpp"

namespace content::clips {

struct Clip {
    const char* name;
    float seconds;
    engine::AudioClip clip() const { return {name, seconds}; }
};

// Effects.
inline constexpr Clip kHoof{"hoof-1", 0.110023f};        // one hoof on turf (the front-end plays the gallop)
inline constexpr Clip kHoofOther{"hoof-2", 0.110023f};   // the other foot's
inline constexpr Clip kCrowd{"crowd", 8.0f};             // the crowd's bed, looped
inline constexpr Clip kCrowdCheer{"crowd-cheer", 5.0f};  // the crowd swelling in the final stretch
inline constexpr Clip kCount[3] = {{"count-3", 0.3f}, {"count-2", 0.32f}, {"count-1", 0.34f}};
inline constexpr Clip kGo{"go", 0.7f};
inline constexpr Clip kClick{"click", 0.04f};
inline constexpr Clip kCoins{"coins", 0.390023f};
inline constexpr Clip kStar{"star", 0.6f};
// Music, looped.
inline constexpr Clip kMenuMusic{"menu-music", 17.142857f};
inline constexpr Clip kRaceMusic{"race-music", 12.8f};
// The commentary's bed, looped, and the caller's phrases and names, joined at run time.
inline constexpr Clip kCommentaryBed{"commentary-bed", 8.0f};
inline constexpr Clip kCallOff{"call-off", 0.670249f};
inline constexpr Clip kCallTakesLead{"call-takes-lead", 0.835147f};
inline constexpr Clip kCallTakeLead{"call-take-lead", 0.758685f};  // after "you"
inline constexpr Clip kCallMovesSecond{"call-moves-second", 1.243311f};
inline constexpr Clip kCallMoveSecond{"call-move-second", 1.152063f};  // after "you"
inline constexpr Clip kCallFinalStretch{"call-final-stretch", 1.242086f};
inline constexpr Clip kCallCrossesLine{"call-crosses-line", 0.938821f};
inline constexpr Clip kNameYou{"name-you", 0.329796f};
inline constexpr Clip kNames[4] = {{"name-antonio", 0.653968f},
                                   {"name-hugo", 0.453605f},
                                   {"name-brayden", 0.451293f},
                                   {"name-diego", 0.480363f}};

// Every clip above, for the check that each is a file of sounds/ with its length.
inline constexpr Clip kAll[] = {kHoof,
                                kHoofOther,
                                kCrowd,
                                kCrowdCheer,
                                kCount[0],
                                kCount[1],
                                kCount[2],
                                kGo,
                                kClick,
                                kCoins,
                                kStar,
                                kMenuMusic,
                                kRaceMusic,
                                kCommentaryBed,
                                kCallOff,
                                kCallTakesLead,
                                kCallTakeLead,
                                kCallMovesSecond,
                                kCallMoveSecond,
                                kCallFinalStretch,
                                kCallCrossesLine,
                                kNameYou,
                                kNames[0],
                                kNames[1],
                                kNames[2],
                                kNames[3]};

// The object whose effects source carries the gallop's volume: the front-end plays each horse's hooves
// at that source's volume while it is active and enabled.
inline constexpr char kGallopSource[] = "Hooves";

}  // namespace content::clips
