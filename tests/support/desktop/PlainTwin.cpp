/*
 * Draws pictures a second time on a backend of its own and measures how far the watched ones are
 * from them. PictureWatch hangs on the render phase while it lives: AfterFrame draws each frame's
 * picture, and for the chosen ones has the twin draw the same list. Each comparison adds a look,
 * which is a pair of roughness counts, and a watch on frugal drawing also records mismatches. The
 * reports and LookHolds only read what was gathered.
 */
#include "support/desktop/PlainTwin.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/render/DrawList.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Frame.h"

namespace support {

using namespace platform;

PlainTwin::PlainTwin(Drawing drawing) : m_drawing(drawing) {}

Screenshot PlainTwin::Draw(const DrawList& list, Drawing drawing) {
    if (drawing == Drawing::Frugal) throw std::invalid_argument("a twin draws every picture whole");
    // Switching forgets only what a frugal drawing keeps, and a whole one keeps nothing.
    if (m_drawn != drawing) m_backend.SetDrawing(drawing);
    // Kept so that the backend is switched only when the mode changes from one call to the next.
    m_drawn = drawing;
    m_backend.Draw(list);
    return Screenshot(m_backend.ReadPixels());
}

PictureWatch::PictureWatch(const OffscreenDisplay& display, std::string name, int every,
                           PlainTwin::Drawing watched)
    : m_display(display), m_name(std::move(name)), m_every(every), m_watched(watched) {
    // The handler holds a bare pointer to this object, so the destructor must remove the same
    // pair.
    Frame::On(FramePhase::Render).Add({this, &PictureWatch::AfterFrame});
}

PictureWatch::~PictureWatch() {
    Frame::On(FramePhase::Render).Remove({this, &PictureWatch::AfterFrame});
}

void PictureWatch::AfterFrame() {
    using Drawing = PlainTwin::Drawing;
    // Drawn on every frame, compared or not, so m_pictures numbers all of them and a mismatch can
    // be traced to its picture.
    const DrawList& list = Rendering::DrawFrame();
    ++m_pictures;
    // With m_every at 10, pictures 10, 20 and 30 are compared. m_compareNext brings in one out of
    // turn and is then cleared, without shifting that rhythm. m_every must not be 0, as it is a
    // divisor.
    if (!m_compareNext && m_pictures % m_every != 0) return;
    m_compareNext = false;
    ++m_compared;

    const bool ownDrawing = m_watched == Drawing::Frugal;
    // Only a frugal drawing is read from the display itself, since the twin refuses that mode.
    // Other modes are drawn by the twin from the same list, so the scene is the same in every
    // picture compared.
    const Screenshot watched = ownDrawing ? m_display.LastPicture() : m_twin.Draw(list, m_watched);
    const Screenshot plain = m_twin.Draw(list, Drawing::Plain);
    const auto roughness = [&](const Screenshot& picture) {
        return picture.Compare(plain, kTolerance).PixelsOver;
    };
    const int watchedRoughness = roughness(watched);
    // Both counts are distances from the plain picture. When the unsmoothed drawing is itself the
    // one watched, its count is used twice and a third drawing is spared.
    m_looks.push_back({m_pictures, m_stage, watchedRoughness,
                       m_watched == Drawing::Unsmoothed ? watchedRoughness
                                                        : roughness(m_twin.Draw(list, Drawing::Unsmoothed))});
    if (ownDrawing) CompareWithWhole(watched, plain);
}

void PictureWatch::CompareWithWhole(const Screenshot& frugal, const Screenshot& whole) {
    const Screenshot::Difference difference = frugal.Compare(whole, kTolerance);
    // Pixels over the tolerance are not enough for a mismatch: a thin seam may have many of them,
    // yet none with all eight neighbours off.
    if (difference.Interior == 0) return;
    // The first of each stage, as a fault often stays for many pictures.
    const bool isFirstOfStage = m_mismatches.empty() || m_mismatches.back().Stage != m_stage;
    // Added after isFirstOfStage is worked out, because back() would otherwise be this very entry
    // and no stage would ever look new. Each mismatch is recorded, while pictures are saved only
    // for the first of a stage and up to kMostSaved.
    m_mismatches.push_back({m_pictures, m_stage, difference});
    if (!isFirstOfStage || m_saved.size() >= kMostSaved) return;
    const std::string name = fmt::format("{}-{}", m_name, m_pictures);
    frugal.Save(name + "-frugal");
    whole.Save(name + "-whole");
    m_saved.push_back(frugal.DifferenceMask(whole, kTolerance).Save(name + "-mask").string());
}

std::string PictureWatch::Report() const {
    std::string report =
        fmt::format("{} of {} pictures compared differ from the twin's drawn whole (of {} drawn)",
                    m_mismatches.size(), m_compared, m_pictures);
    const auto shown =
        m_mismatches.begin() + static_cast<std::ptrdiff_t>(std::min(kMostListed, m_mismatches.size()));
    for (auto each = m_mismatches.begin(); each != shown; ++each) {
        report += fmt::format(
            "\n  picture {} ({}): {} pixels inside a difference, {} off by more than "
            "{}/255, at most by {}/255",
            each->Picture, each->Stage, each->Difference.Interior, each->Difference.PixelsOver, kTolerance,
            each->Difference.Largest);
    }
    if (shown != m_mismatches.end()) {
        // Some mismatch is left over here, so the list is not empty and the result can be
        // dereferenced. The search covers the listed ones too, and the earliest wins a tie.
        const Mismatch& worst = *std::ranges::max_element(
            m_mismatches, {}, [](const Mismatch& each) { return each.Difference.Interior; });
        report +=
            fmt::format("\n  and {} more; the most, {} pixels inside a difference, at picture {} ({})",
                        m_mismatches.end() - shown, worst.Difference.Interior, worst.Picture, worst.Stage);
    }
    for (const std::string& path : m_saved) report += "\n  saved, with -frugal and -whole beside it: " + path;
    return report;
}

PictureWatch::Look PictureWatch::LookOverAll() const {
    Look all;
    // Counts are added up before any share is taken, so a picture with many rough pixels weighs
    // more than one with few. Picture and Stage say nothing about the sum.
    for (const Look& look : m_looks) {
        all.Watched += look.Watched;
        all.Unsmoothed += look.Unsmoothed;
    }
    return all;
}

std::optional<PictureWatch::Look> PictureWatch::RoughestLook() const {
    std::optional<Look> roughest;
    for (const Look& look : m_looks) {
        // Pictures with few unsmoothed pixels off are passed over, as a handful of pixels would
        // already make a large share there. The earliest of equal shares is kept, and the result
        // is empty when no picture is rough enough.
        if (look.Unsmoothed >= kRoughPicture && (!roughest || look.Share() > roughest->Share()))
            roughest = look;
    }
    return roughest;
}

bool PictureWatch::LookHolds() const {
    const Look all = LookOverAll();
    const std::optional<Look> roughest = RoughestLook();
    // Multiplying instead of dividing needs no special case for zero: without any looks it is 0 <=
    // 0, which holds. If the limit were 1/20, 50 watched pixels off would need at least 1000
    // unsmoothed ones.
    return all.Watched * kMostRoughOverAll <= all.Unsmoothed && (!roughest || HoldsInOne(*roughest));
}

std::string PictureWatch::LookReport() const {
    const Look all = LookOverAll();
    std::string report = fmt::format(
        "look: {} pixels off the four-sample pictures by more than {}/255, against {} drawn without "
        "smoothing: a share of {:.4f} (at most 1/{}) over {} pictures",
        all.Watched, kTolerance, all.Unsmoothed, all.Share(), kMostRoughOverAll, m_looks.size());
    if (const std::optional<Look> roughest = RoughestLook()) {
        report +=
            fmt::format("; the roughest, {} against {}, a share of {:.4f} (at most 1/{}), at picture {} ({})",
                        roughest->Watched, roughest->Unsmoothed, roughest->Share(), kMostRoughInOne,
                        roughest->Picture, roughest->Stage);
    }
    std::size_t listed = 0;
    for (const Look& look : m_looks) {
        // The same threshold as in RoughestLook, so a picture too plain to be judged there is not
        // listed here either.
        if (look.Unsmoothed < kRoughPicture || HoldsInOne(look)) continue;
        // The count is compared before it goes up, so exactly kMostListed lines are written before
        // the next rough picture ends the loop.
        if (listed++ == kMostListed) break;
        report += fmt::format("\n  too rough: picture {} ({}), {} against {}", look.Picture, look.Stage,
                              look.Watched, look.Unsmoothed);
    }
    return report;
}

}  // namespace support
