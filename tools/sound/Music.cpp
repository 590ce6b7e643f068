/*
 * Composes the two looping pieces of music from written phrases of chords and tune. Each piece
 * sizes its loop by a number of phrases, moves a score along phrase by phrase, and lays a shared
 * backing band under changing lead instruments. Mastering comes last, once the voices are in.
 * Tempo, phrase length and loop length hang together, so a phrase added to a piece must also be
 * counted in its LoopOf.
 */
#include <string_view>

#include "Clips.h"
#include "Instruments.h"
#include "Score.h"

namespace sound {

namespace {

// The music stays well under the effects, which tell the player what is happening.
constexpr double kMusicLoudness = -22;
// The length of the loops, the start of each phrase and the drum parts rest on this, and the chord
// and tune strings are written out to fill it.
constexpr int kPhraseBars = 8;

// Both strings must cover the same eight bars, with eight steps to a bar of the tune.
struct Phrase {
    std::string_view Chords;
    std::string_view Tune;
};

// A beat lasts 60 / tempo seconds and an eighth note half of that: 0.3 s at 100 beats a minute.
constexpr double EighthNote(double beatsPerMinute) {
    return 30 / beatsPerMinute;
}

// The 8 is the eighth notes in a bar. Two phrases at 0.3 s make 2 * 8 * 8 * 0.3 = 38.4 s.
Mix LoopOf(int phrases, double eighthNote) {
    return Mix::Loop(phrases * kPhraseBars * 8 * eighthNote);
}

constexpr Phrase kStroll{
    "C - | Am - | F - | G - | C - | Am - | Dm G | C -",
    "E5 - G5 - A5 G5 E5 - | C5 - D5 E5 A4 - - . | A4 C5 D5 - F5 - E5 D5 | D5 - - E5 G4 - - . | "
    "E5 - G5 - A5 G5 E5 G5 | C6 - A5 G5 E5 - - . | D5 E5 F5 A5 G5 - D5 E5 | C5 - - - - . E5 G5"};

// Ends on the G chord with C5 D5, which leads up to the E5 that opens the stroll when the loop
// comes round.
constexpr Phrase kHilltop{
    "F - | G - | Em - | Am - | F - | C - | Dm - | G -",
    "A5 - - G5 A5 - C6 - | B5 - A5 G5 D5 - - . | G5 - - E5 G5 - B5 - | A5 - G5 E5 C5 - - . | "
    "F5 - E5 F5 A5 - F5 - | E5 - D5 E5 G5 - E5 - | D5 - E5 F5 A5 - F5 E5 | D5 - - - - . C5 D5"};

// The patterns number the notes of a chord instead of naming pitches, so the same band can follow
// the chords of either phrase.
void MenuBand(const Score& score, std::string_view chords) {
    score.Accompany(chords, "1 - - 5 1 - 5 .", "E2", kBass, {0.6});
    score.Accompany(chords, ". . 135 . . 358 135 .", "F3", kLute, {0.24, -0.45});
    score.Drum("9 . . . 7 . . .", kPhraseBars, Kick(), {0.5});
    score.Drum("4 2 9 3 4 2 9 5", kPhraseBars, Shaker(), {0.3, 0.5});
}

// An easy stroll in C major: the marimba has the tune, and the flute answers it.
Mix Menu() {
    constexpr double kStep = EighthNote(100);
    Mix mix = LoopOf(2, kStep);

    const Score first(mix, kStep);
    MenuBand(first, kStroll.Chords);
    first.Melody(kStroll.Tune, kMarimba, {0.85, 0.1});
    first.Melody(kStroll.Tune, kFlute, {0.16, -0.1});

    // Starts 8 bars in, at 8 * 8 * 0.3 = 19.2 s. The flute, a faint double until now, takes the
    // lead, and the marimba moves to broken chords.
    const Score second = first.FromBar(kPhraseBars);
    MenuBand(second, kHilltop.Chords);
    second.Melody(kHilltop.Tune, kFlute, {0.46, -0.1});
    second.Accompany(kHilltop.Chords, "1 5 8 5 3 5 8 5", "C4", kMarimba, {0.22, 0.5});
    second.Accompany(kHilltop.Chords, "135 - - - - - - -", "F3", kStrings, {0.09});
    second.Drum(". . 9 . . . 9 . | . . 9 . . 6 9 .", kPhraseBars, Tone(kWoodBlock, Pitch("G5"), 0.05),
                {0.2, -0.5});

    // Nothing may be added after this, or it would lack the room and upset the level.
    mix.Master(0.45, kMusicLoudness);
    return mix;
}

constexpr Phrase kMarch{
    "Am - | Am - | F - | G - | Am - | C - | Dm Em | Am -",
    "A4 - A4 C5 E5 - D5 C5 | E5 - A5 - E5 - . . | F5 - F5 E5 C5 - A4 C5 | D5 - G5 - D5 - . . | "
    "A4 - A4 C5 E5 - D5 E5 | G5 - E5 G5 C6 - G5 - | A5 - F5 D5 E5 - G5 - | A5 - - - - . . ."};

// Fills the breaths that the march takes.
constexpr std::string_view kMarchEcho =
    ". . . . . . . . | . . . . . A5 C6 E6 | . . . . . . . . | . . . . . G5 B5 D6 | "
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . E6 D6 C6 A5 E5 G5";

// Closes on two bars of E, whose G#4 pulls back to the A4 that begins the march again.
constexpr Phrase kBanners{
    "F - | G - | C - | Am - | F - | G - | E - | E -",
    "A5 - - - C6 - A5 - | G5 - - - D5 - G5 - | E5 - G5 - C6 - B5 G5 | A5 - - - E5 - . . | "
    "F5 - A5 - C6 - A5 F5 | G5 - B5 - D6 - B5 G5 | B5 - - - G#5 - E5 - | B4 - E5 - D5 C5 B4 G#4"};

// The kick's pattern is two bars long and the snare's four, so they come round four times and
// twice in a phrase. Other lengths should still divide the eight bars.
void BattleBand(const Score& score, std::string_view chords) {
    score.Accompany(chords, "1 . 5 1 1 . 5 8", "E2", kBass, {0.62});
    score.Accompany(chords, ". 135 . 135", "F3", kLute, {0.26, -0.45});
    score.Drum("9 . . . 8 . . . | 9 . . 6 8 . . .", kPhraseBars, Kick(), {0.7});
    score.Drum(". . 8 . . . 8 3 | . . 8 . . . 8 . | . . 8 . . . 8 3 | . . 8 . 5 6 8 9", kPhraseBars, Snare(),
               {0.85, -0.15});
    score.Drum("4 9", kPhraseBars, Shaker(), {0.24, 0.5});
}

// A toy-soldier march in A minor: plucked, then on the horn, then opening into the major.
Mix Battle() {
    constexpr double kStep = EighthNote(126);
    Mix mix = LoopOf(3, kStep);

    const Score first(mix, kStep);
    BattleBand(first, kMarch.Chords);
    first.Melody(kMarch.Tune, kMarimba, {0.65, 0.15});
    first.Melody(kMarch.Tune, kLute, {0.3, -0.1});

    // Keeps the march's chords and tune, so the bell's echo falls where the tune rests: in the
    // second bar it climbs A5 C6 E6 as the horn lets go.
    const Score second = first.FromBar(kPhraseBars);
    BattleBand(second, kMarch.Chords);
    second.Melody(kMarch.Tune, kHorn, {0.42, -0.1}, -12);
    second.Melody(kMarch.Tune, kFlute, {0.2, 0.2});
    second.Melody(kMarchEcho, kBell, {0.22, 0.5});

    // Counted from the second phrase, not from the start, so this begins at bar 16 of the 24 that
    // LoopOf(3) gives.
    const Score third = second.FromBar(kPhraseBars);
    BattleBand(third, kBanners.Chords);
    third.Melody(kBanners.Tune, kFlute, {0.38, 0.1});
    third.Melody(kBanners.Tune, kHorn, {0.2, -0.2}, -12);
    third.Accompany(kBanners.Chords, "135 - - - - - - -", "F3", kStrings, {0.1});
    third.Accompany(kBanners.Chords, "1 5 8 5", "C4", kMarimba, {0.2, 0.5});

    mix.Master(0.35, kMusicLoudness);
    return mix;
}

}  // namespace

// The clip names are separate from the names of the functions, so either can change without the
// other.
std::vector<Clip> MusicClips() {
    return {{"Main", Menu}, {"Game", Battle}};
}

}  // namespace sound
