/*
 * Turns written music into tones and drum strokes at their places in a mix. Parse reads the text
 * into notes counted in steps, Repeat lays a pattern end to end, and TimeOf turns steps into
 * seconds. The whole text is parsed before the first sound is added, so an uneven bar leaves the
 * mix untouched, whereas an unknown note name is found only when its turn comes, after earlier
 * notes have gone in.
 */
#include "Score.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sound {

namespace {

constexpr int kStepsPerBar = 8;
constexpr int kStepsPerChord = kStepsPerBar / 2;
constexpr int kOctave = 12;
// The share of its written length that a note sounds, so that repeated notes stay apart.
constexpr double kLegato = 0.88;
constexpr double kOffbeatLevel = 0.82;
constexpr double kStrumSeconds = 0.009;

struct Note {
    std::string Text;
    int Step;
    int Length = 1;
};

struct Line {
    std::vector<Note> Notes;
    int Steps = 0;
};

// "C4 - . E4" becomes C4 at step 0 with length 2 and E4 at step 3, with 4 steps in all. Bar lines
// take no step.
Line Parse(std::string_view music, int stepsPerBar = kStepsPerBar) {
    Line line;
    std::istringstream words{std::string(music)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            if (line.Steps % stepsPerBar != 0)
                throw std::runtime_error("uneven bar in " + std::string(music));
            continue;
        }
        if (word == "-") {
            // With no note to hold, the index wraps round to a huge value and at() throws.
            ++line.Notes.at(line.Notes.size() - 1).Length;
        } else if (word != ".") {
            line.Notes.push_back({word, line.Steps});
        }
        ++line.Steps;
    }
    return line;
}

std::vector<Note> Repeat(const Line& pattern, int steps) {
    std::vector<Note> notes;
    // The pattern needs at least one step, or start would never advance. The last round is not cut
    // short: 8 steps repeated over 12 give notes up to step 15.
    for (int start = 0; start < steps; start += pattern.Steps) {
        for (const Note& note : pattern.Notes) notes.push_back({note.Text, start + note.Step, note.Length});
    }
    return notes;
}

int PitchClass(std::string_view name) {
    // The position in the string is the number of semitones above C, the spaces standing for the
    // sharps: G is 7, so G# is 8.
    const std::size_t natural = std::string_view("C D EF G A B").find(name.at(0));
    if (natural == std::string_view::npos) throw std::runtime_error("unknown note " + std::string(name));
    return static_cast<int>(natural) + (name.substr(1).starts_with('#') ? 1 : 0);
}

int ChordPitch(std::string_view chord, char degree, int lowest) {
    // The first root at or above lowest. For A over a lowest of 55 (G3), (9 - 7 + 12) % 12 is 2,
    // giving 57. Adding kOctave keeps the remainder from going negative.
    const int root = lowest + (PitchClass(chord) - lowest % kOctave + kOctave) % kOctave;
    switch (degree) {
        case '1':
            return root;
        case '3':
            return root + (chord.ends_with('m') ? 3 : 4);
        case '5':
            return root + 7;
        case '8':
            return root + kOctave;
        default:
            throw std::runtime_error(std::string("unknown chord note ") + degree);
    }
}

Placement Accented(Placement placement, int step) {
    if (step % 2 != 0) placement.Level *= kOffbeatLevel;
    return placement;
}

}  // namespace

int Pitch(std::string_view name) {
    return PitchClass(name) + kOctave * (name.back() - '0' + 1);
}

Score Score::FromBar(int bar) const {
    return {m_mix, m_step, TimeOf(bar * kStepsPerBar)};
}

void Score::Melody(std::string_view notes, const Timbre& timbre, Placement placement, int transpose) const {
    for (const Note& note : Parse(notes).Notes) {
        const Samples tone = Tone(timbre, Pitch(note.Text) + transpose, note.Length * m_step * kLegato);
        m_mix.Add(TimeOf(note.Step), tone, Accented(placement, note.Step));
    }
}

void Score::Accompany(std::string_view chords, std::string_view pattern, std::string_view lowest,
                      const Timbre& timbre, Placement placement) const {
    std::vector<std::string> harmony;
    for (const Note& chord : Parse(chords, kStepsPerBar / kStepsPerChord).Notes) {
        // One entry for each step, so that a pattern note finds its chord by its own step. "C Am |
        // F -" gives 4 of C, 4 of Am and 8 of F.
        harmony.insert(harmony.end(), static_cast<std::size_t>(chord.Length) * kStepsPerChord, chord.Text);
    }
    for (const Note& note : Repeat(Parse(pattern), static_cast<int>(harmony.size()))) {
        double time = TimeOf(note.Step);
        for (const char degree : note.Text) {
            const int pitch =
                ChordPitch(harmony.at(static_cast<std::size_t>(note.Step)), degree, Pitch(lowest));
            m_mix.Add(time, Tone(timbre, pitch, note.Length * m_step * kLegato),
                      Accented(placement, note.Step));
            time += kStrumSeconds;
        }
    }
}

void Score::Drum(std::string_view pattern, int bars, const Samples& stroke, Placement placement) const {
    for (const Note& note : Repeat(Parse(pattern), bars * kStepsPerBar)) {
        // Multiplying by Level comes first because stoi(...) / 9 alone is a whole-number division,
        // giving 0 for strokes 1 to 8.
        m_mix.Add(TimeOf(note.Step), stroke, {placement.Level * std::stoi(note.Text) / 9, placement.Pan});
    }
}

}  // namespace sound
