#pragma once

#include <cstdint>
#include <optional>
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
//
// One twin draws a list in each whole drawing asked for: its meshes, textures and shaders are made once for
// all of them, and only the drawing is paid for again.
class PlainTwin {
public:
    using Drawing = platform::GlBackend::Drawing;

    // The drawing that `Draw` without one uses.
    explicit PlainTwin(Drawing drawing = Drawing::Plain);

    Screenshot Draw(const platform::DrawList& list) { return Draw(list, m_drawing); }
    // Throws for the frugal drawing, which is the window's to test.
    Screenshot Draw(const platform::DrawList& list, Drawing drawing);

private:
    platform::GlBackend m_backend;
    Drawing m_drawing;
    std::optional<Drawing> m_drawn;  // what the back end is set to
};

// Draws after every frame, as the window loop does, with the display's own back end, which keeps drawing
// no more than changed for as long as this lives, and holds every `every`th picture against the same list
// drawn whole by a twin, in two ways:
//
// - It must be the same as the list drawn whole. Each picture whose difference has an interior at 48/255 is
//   a mismatch; the first of each stage, up to a few, are saved as "<name>-<picture>-frugal", "-whole" and
//   "-mask" beside the test program.
// - Its edges must be smooth: against the list drawn with four samples a pixel, it may have no more than a
//   share of the pixels off by more than 48/255 that the list drawn without smoothing has. That is the look,
//   counted pixel by pixel without erosion, as a staircase along an edge is one or two pixels wide.
//
// A whole drawing can stand in for the window's as the one that is held to the look, to see how the measure
// takes it; then only the look is measured.
//
// It follows the runtime that is current when it is made: a relaunch needs a new one.
class PictureWatch {
public:
    struct Mismatch {
        int Picture = 0;  // counted from 1, since the watch began
        std::string Stage;
        Screenshot::Difference Difference;
    };

    // How many pixels of a picture are off from the four-sample drawing by more than the tolerance.
    struct Look {
        int Picture = 0;
        std::string Stage;
        int Watched = 0;     // in the picture held to the look
        int Unsmoothed = 0;  // in the same list drawn without smoothing

        // The watched picture's count as a share of the unsmoothed one's; 0 where neither has any.
        double Share() const { return Unsmoothed > 0 ? static_cast<double>(Watched) / Unsmoothed : 0; }
    };

    static constexpr int kTolerance = 48;
    // Over a whole sequence the watched pictures may be so rough, as a share of the unsmoothed ones, and in
    // any one picture whose unsmoothed drawing is off in at least kRoughPicture pixels, so rough.
    static constexpr int kMostRoughOverAll = 3;  // a third
    static constexpr int kMostRoughInOne = 2;    // a half
    static constexpr int kRoughPicture = 300;

    // The watched drawing is the window's own unless another is named.
    PictureWatch(const OffscreenDisplay& display, std::string name, int every,
                 PlainTwin::Drawing watched = PlainTwin::Drawing::Frugal);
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

    // The counts of all pictures compared, added up.
    Look LookOverAll() const;
    // The picture of the largest share among those rough enough to be held to kMostRoughInOne, if any is.
    std::optional<Look> RoughestLook() const;
    bool LookHolds() const;
    // The shares over all and in the roughest picture, and each picture that is too rough.
    std::string LookReport() const;

private:
    static constexpr std::size_t kMostSaved = 4;
    static constexpr std::size_t kMostListed = 12;

    static bool HoldsInOne(const Look& look) { return look.Watched * kMostRoughInOne <= look.Unsmoothed; }

    void AfterFrame();
    void CompareWithWhole(const Screenshot& frugal, const Screenshot& whole);

    const OffscreenDisplay& m_display;
    PlainTwin m_twin;
    std::string m_name;
    int m_every;
    PlainTwin::Drawing m_watched;
    std::string m_stage;
    bool m_compareNext = true;
    int m_pictures = 0;
    int m_compared = 0;
    std::vector<Mismatch> m_mismatches;
    std::vector<std::string> m_saved;
    std::vector<Look> m_looks;
};

}  // namespace support
