/*
 * Gives the game's sound clips names, so that code refers to a member instead of a path. Each path
 * sits in a default member initialiser, which makes a default-constructed container complete.
 * AudioManager holds one as its constexpr SOUNDS, so the initialisers must stay constant
 * expressions.
 */
#pragma once

#include "engine/audio/audio_clip.h"

namespace corvane {

using engine::AudioClip;

// Numbered members are clips of their own with separate paths. Nothing here chooses between them,
// so a caller names the one it wants.
struct SoundEffects {
    AudioClip GUARD1{"sfx/guard1"};
    AudioClip GUARD2{"sfx/guard2"};
    AudioClip SNIPER1{"sfx/sniper1"};
    AudioClip KNIFE1{"sfx/knife1"};
    AudioClip KNIFE2{"sfx/knife2"};
    AudioClip EXPLOSION1{"sfx/explosion1"};
    AudioClip EXPLOSION2{"sfx/explosion2"};
    AudioClip GUNFIRE{"sfx/gunfire"};
    AudioClip TYPING{"sfx/typing"};
    AudioClip WOOD_HIT1{"sfx/wood_hit1"};
    AudioClip WOOD_HIT2{"sfx/wood_hit2"};
    AudioClip METAL_HIT1{"sfx/metal_hit1"};
    AudioClip METAL_HIT2{"sfx/metal_hit2"};
    AudioClip METAL_HIT3{"sfx/metal_hit3"};
    AudioClip BLACKSMITH_WORK{"sfx/blacksmith_work"};
    AudioClip CONSTRUCTION{"sfx/construction"};
    AudioClip GUN_COCK{"sfx/gun_cock"};
    AudioClip METAL_LADDER_CLIMB{"sfx/metal_ladder_climb"};
    AudioClip WOOD_CHOP1{"sfx/wood_chop1"};
    AudioClip WOOD_CHOP2{"sfx/wood_chop2"};
    AudioClip BUILDING_FIRE{"sfx/building_fire"};
    AudioClip LIGHTNING_STRIKE{"sfx/lightning_strike"};
    AudioClip SKILL_UPGRADE{"sfx/skill_upgrade"};
};

struct AmbientSounds {
    AudioClip DAY_AMBIENCE1{"ambient/day1"};
    AudioClip DAY_AMBIENCE2{"ambient/day2"};
    AudioClip NIGHT_AMBIENCE1{"ambient/night1"};
    AudioClip NIGHT_AMBIENCE2{"ambient/night2"};
    AudioClip NIGHT_AMBIENCE_WIND{"ambient/night_wind"};
    AudioClip FIRE{"ambient/fire"};
    AudioClip FORGE_AMBIENCE{"ambient/forge"};
    AudioClip RAIN_AMBIENCE{"ambient/rain"};
    AudioClip THUNDER_AMBIENCE{"ambient/thunder"};
    AudioClip SNOW_AMBIENCE{"ambient/snow"};
};

struct Music {
    AudioClip MAIN_MENU{"music/main_menu"};
};

/// Every clip of the game. Each is made at build time from its recipe in assets/sound.
struct SoundsContainer {
    // The split does not decide the mixer group. PlayGlobalSound and PlayLocalSound take that as a
    // separate argument.
    SoundEffects SFX;
    AmbientSounds AMBIENT;
    Music MUSIC;
};

} // namespace corvane
