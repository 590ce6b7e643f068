/*
 * Builds each sound effect from short synthesised notes and noises, and lists them by name for a
 * caller to render. An effect opens a one-shot mix of fixed length, lays tones, noise or small
 * scores into it by start time, and ends in Mastered. Whatever rings past the chosen length is
 * cut, so the length must leave room for the tail. The effects share no state, and their order in
 * the list does not affect how they sound.
 */
#include "Clips.h"
#include "Instruments.h"
#include "Score.h"

// The effects keep to the notes of C major and A minor, so they agree with whichever music is playing.
namespace sound {

namespace {

// The more often a sound is heard, the softer it is.
constexpr double kConstantLoudness = -26;
// Four decibels over the constant sounds and three under the events.
constexpr double kTouchLoudness = -22;
constexpr double kEventLoudness = -19;

// Must come last in an effect: the gain is worked out from what the mix holds at that moment, so a
// sound added later would miss both the room and the level.
Mix Mastered(Mix mix, double room, double loudness) {
    mix.Master(room, loudness);
    return mix;
}

Mix ClickTower() {
    Mix mix = Mix::Once(0.2);
    mix.Add(0, Tone(kBubble, Pitch("C5"), 0.05, 7));
    mix.Add(0, Tone(kWoodBlock, Pitch("G5"), 0.04), {0.3});
    return Mastered(mix, 0.1, kTouchLoudness);
}

// The three steps of 0.07 s end at 0.21 s, and the rest of the half second is for ringing out.
Mix LinkTower() {
    Mix mix = Mix::Once(0.5);
    mix.Add(0, Noise({.Seconds = 0.14, .FromHertz = 900, .ToHertz = 3500, .Attack = 0.04}), {0.35});
    Score(mix, 0.07).Melody("G5 C6 -", kMarimba);
    return Mastered(mix, 0.2, kTouchLoudness);
}

Mix AttackTower() {
    Mix mix = Mix::Once(0.18);
    mix.Add(0, Tone(kDrum, Pitch("A3"), 0.07, -7));
    mix.Add(0, Tone(kWoodBlock, Pitch("E5"), 0.04), {0.4});
    mix.Add(0, Noise({.Seconds = 0.06, .FromHertz = 2200, .ToHertz = 900, .Decay = 45}), {0.8});
    return Mastered(mix, 0.1, kConstantLoudness);
}

// The lower horn and the bell rest for two steps and enter with the G5 at 2 * 0.085 = 0.17 s, so
// the call opens into a full C major chord.
Mix ChangeCamp() {
    Mix mix = Mix::Once(1.0);
    mix.Add(0, Kick(), {0.9});
    mix.Add(0, Noise({.Seconds = 0.3, .FromHertz = 1200, .ToHertz = 300, .Decay = 9}), {1.2});
    const Score score(mix, 0.085, 0.03);
    score.Melody("G4 C5 G5 - - -", kHorn, {0.6, -0.2});
    score.Melody(". . E5 - - -", kHorn, {0.4, 0.2});
    score.Melody(". . C6 - - -", kBell, {0.3});
    return Mastered(mix, 0.35, kEventLoudness);
}

// Both scores write into the same mix with the same step, so the bell's C6 falls on the marimba's,
// at 3 * 0.06 = 0.18 s.
Mix LevelUp() {
    Mix mix = Mix::Once(0.75);
    Score(mix, 0.06).Melody("C5 E5 G5 C6 - -", kMarimba);
    Score(mix, 0.06).Melody(". . . C6 - -", kBell, {0.4});
    return Mastered(mix, 0.3, kEventLoudness);
}

Mix LevelDown() {
    Mix mix = Mix::Once(0.7);
    Score(mix, 0.09).Melody("E5 C5", kMarimba);
    // Starts as the two marimba notes end, 2 * 0.09 s in. A new step above needs a new time here.
    mix.Add(0.18, Tone(kLute, Pitch("A4"), 0.25, -2), {0.9});
    return Mastered(mix, 0.25, kEventLoudness);
}

// The two bell lines fill each other's rests, so the notes change sides at each step of 0.065 s
// until the last, at 0.455 s.
Mix Reward() {
    Mix mix = Mix::Once(1.3);
    const Score score(mix, 0.065);
    score.Melody("G5 . E6 . C6 . G6 - - -", kBell, {1, -0.35});
    score.Melody(". C6 . G6 . E6 . C7 - -", kBell, {0.8, 0.35});
    score.Melody("C5 - - -", kMarimba, {0.7});
    return Mastered(mix, 0.4, kEventLoudness);
}

// The horns and the bass each fill 18 steps, or 2.07 s, which leaves about 0.7 s to ring. A step
// added to one voice must be added to the others, or they drift apart. The bell's run starts with
// the horn's high C6, at step 12.
Mix Success() {
    Mix mix = Mix::Once(2.8);
    const Score score(mix, 0.115);
    score.Melody("G4 C5 E5 G5 - - E5 - | A5 - B5 - C6 - - - | - -", kHorn, {0.8});
    score.Melody(". . . E5 - - C5 - | F5 - G5 - G5 - - - | - -", kHorn, {0.4, -0.4});
    score.Melody(". . . C5 - - G4 - | C5 - D5 - E5 - - - | - -", kHorn, {0.4, 0.4});
    score.Melody(". . . C3 - - . . | F3 - G3 - C3 - - - | - -", kBass, {0.7});
    score.Melody(". . . . . . . . | . . . . C6 E6 G6 C7", kBell, {0.3, 0.3});
    score.Drum("4 5 6 9 . . 5 . | 7 . 7 5 9 . . .", 2, Snare(), {0.9});
    return Mastered(mix, 0.4, kEventLoudness);
}

// Two glass lines take turns left and right, as in Reward. This has the most room of the effects,
// for a long cold tail.
Mix SkillIce() {
    Mix mix = Mix::Once(1.2);
    mix.Add(0, Noise({.Seconds = 0.7, .FromHertz = 7000, .ToHertz = 2500, .Attack = 0.05, .Decay = 4}),
            {0.55});
    const Score score(mix, 0.05);
    score.Melody("E7 . A6 . B6 . E6 - - -", kGlass, {0.7, -0.5});
    score.Melody(". B6 . E6 . A6 . A5 - - -", kGlass, {0.8, 0.5});
    return Mastered(mix, 0.6, kEventLoudness);
}

// The three flute notes move from left through the centre to right while the noise rises beneath
// them.
Mix SkillSpeed() {
    Mix mix = Mix::Once(0.9);
    mix.Add(0, Noise({.Seconds = 0.55, .FromHertz = 400, .ToHertz = 5000, .Attack = 0.2}), {1.1});
    mix.Add(0, Tone(kFlute, Pitch("C5"), 0.12, 7), {0.5, -0.5});
    mix.Add(0.14, Tone(kFlute, Pitch("E5"), 0.12, 8), {0.5});
    mix.Add(0.28, Tone(kFlute, Pitch("G5"), 0.16, 12), {0.5, 0.5});
    return Mastered(mix, 0.3, kEventLoudness);
}

// The lute's run reaches C6 at step 9, and the bell takes it on with E6 and G6 at steps 10 and 11,
// from 0.45 s.
Mix SkillLevelUp() {
    Mix mix = Mix::Once(1.3);
    const Score score(mix, 0.045);
    score.Melody("C4 E4 G4 A4 C5 D5 E5 G5 | A5 C6 - - -", kLute, {0.8, -0.2});
    score.Melody(". . . . . . . . | . . E6 G6 - - - -", kBell, {0.5, 0.3});
    score.Accompany("C -", "158 - - - - - - -", "C4", kStrings, {0.3});
    return Mastered(mix, 0.5, kEventLoudness);
}

// The flute lasts 0.3 s, and the drum and the noise start at just that moment, as if something
// fell and landed. The three times change together.
Mix SkillLevelDown() {
    Mix mix = Mix::Once(1.1);
    mix.Add(0, Tone(kFlute, Pitch("A5"), 0.3, -19), {0.6});
    mix.Add(0.3, Tone(kDrum, Pitch("E3"), 0.2, -12), {0.8});
    mix.Add(0.34, Tone(kBass, Pitch("A2"), 0.4), {0.6});
    mix.Add(0.3, Noise({.Seconds = 0.6, .FromHertz = 1100, .ToHertz = 180, .Attack = 0.03, .Decay = 5}),
            {1.5});
    return Mastered(mix, 0.35, kEventLoudness);
}

// The strings rest for one step and so join on the C5, at 0.12 s.
Mix SkillDefence() {
    Mix mix = Mix::Once(1.3);
    mix.Add(0, Snare(), {0.7});
    Score(mix, 0.12).Melody("G4 C5 - - - -", kShield, {0.6});
    Score(mix, 0.12).Accompany("C", ". 15 - -", "C3", kStrings, {0.35});
    return Mastered(mix, 0.4, kEventLoudness);
}

}  // namespace

// Holds functions, not sounds: nothing is rendered until a caller calls Render. The names are
// literals, so the views in the clips stay valid.
std::vector<Clip> EffectClips() {
    return {
        {"ClickTower", ClickTower},
        {"LinkTower", LinkTower},
        {"AttackTower", AttackTower},
        {"ChangeCamp", ChangeCamp},
        {"LevelUp", LevelUp},
        {"LevelDown", LevelDown},
        {"Reward", Reward},
        {"Success", Success},
        {"SkillIce", SkillIce},
        {"SkillSpeed", SkillSpeed},
        {"SkillLevelUp", SkillLevelUp},
        {"SkillLevelDown", SkillLevelDown},
        {"SkillDefence", SkillDefence},
    };
}

}  // namespace sound
