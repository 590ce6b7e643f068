#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/gl/GlBackend.h"
#include "support/desktop/OffscreenDisplay.h"

namespace platform {
struct DrawList;
}  // namespace platform

namespace support {

// A second back end in the display's context that draws each list it is given whole, to hold the pictures
// that the window's back end draws no more than changed against. It keeps nothing from one picture to the
// next, so what builds up in the window's back end shows against it. Make it after the display.
class PlainTwin {
public:
    // Another whole drawing may be asked for, to see what it changes.
    explicit PlainTwin(platform::GlBackend::Drawing drawing = platform::GlBackend::Drawing::Plain);

    Screenshot Draw(const platform::DrawList& list);

private:
    platform::GlBackend m_backend;
};

// Draws after every frame, as the window loop does, with the display's own back end, which keeps drawing
// no more than changed for as long as this lives, and holds every `every`th picture against the same list
// drawn whole by a plain twin. Each picture whose difference has an interior at 48/255 is a mismatch; the
// first of each stage, up to a few, are saved as "<name>-<picture>-frugal", "-plain" and "-mask" beside the
// test program.
//
// It follows the runtime that is current when it is made: a relaunch needs a new one.
class PictureWatch {
public:
    struct Mismatch {
        int Picture = 0;  // counted from 1, since the watch began
        std::string Stage;
        Screenshot::Difference Difference;
    };

    static constexpr int kTolerance = 48;

    PictureWatch(const OffscreenDisplay& display, std::string name, int every);
    PictureWatch(const PictureWatch&) = delete;
    PictureWatch& operator=(const PictureWatch&) = delete;
    ~PictureWatch();

    // Names what the pictures from now on show, for the report.
    void SetStage(std::string stage) { m_stage = std::move(stage); }
    // Holds the next picture against the twin's whatever the count.
    void CompareNext() { m_compareNext = true; }

    int Pictures() const { return m_pictures; }
    int Compared() const { return m_compared; }
    const std::vector<Mismatch>& Mismatches() const { return m_mismatches; }
    // A line for each mismatch, and where the pictures of the first few were saved.
    std::string Report() const;

private:
    static constexpr std::size_t kMostSaved = 4;
    static constexpr std::size_t kMostListed = 12;

    void AfterFrame();

    const OffscreenDisplay& m_display;
    PlainTwin m_twin;
    std::string m_name;
    int m_every;
    std::string m_stage;
    bool m_compareNext = true;
    int m_pictures = 0;
    int m_compared = 0;
    std::vector<Mismatch> m_mismatches;
    std::vector<std::string> m_saved;
};

}  // namespace support
