#include "support/desktop/PlainTwin.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/render/DrawList.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Frame.h"

namespace support {

using namespace platform;

PlainTwin::PlainTwin(GlBackend::Drawing drawing) {
    m_backend.SetDrawing(drawing);
}

Screenshot PlainTwin::Draw(const DrawList& list) {
    m_backend.Draw(list);
    return Screenshot(m_backend.ReadPixels());
}

PictureWatch::PictureWatch(const OffscreenDisplay& display, std::string name, int every)
    : m_display(display), m_name(std::move(name)), m_every(every) {
    Frame::On(FramePhase::Render).Add({this, &PictureWatch::AfterFrame});
}

PictureWatch::~PictureWatch() {
    Frame::On(FramePhase::Render).Remove({this, &PictureWatch::AfterFrame});
}

void PictureWatch::AfterFrame() {
    const DrawList& list = Rendering::DrawFrame();
    ++m_pictures;
    if (!m_compareNext && m_pictures % m_every != 0) return;
    m_compareNext = false;
    ++m_compared;

    const Screenshot frugal = m_display.LastPicture();
    const Screenshot plain = m_twin.Draw(list);
    const Screenshot::Difference difference = frugal.Compare(plain, kTolerance);
    if (difference.Interior == 0) return;
    // The first of each stage, as a fault often stays for many pictures.
    const bool isFirstOfStage = m_mismatches.empty() || m_mismatches.back().Stage != m_stage;
    m_mismatches.push_back({m_pictures, m_stage, difference});
    if (!isFirstOfStage || m_saved.size() >= kMostSaved) return;
    const std::string name = fmt::format("{}-{}", m_name, m_pictures);
    frugal.Save(name + "-frugal");
    plain.Save(name + "-plain");
    m_saved.push_back(frugal.DifferenceMask(plain, kTolerance).Save(name + "-mask").string());
}

std::string PictureWatch::Report() const {
    std::string report = fmt::format("{} of {} pictures compared differ from the plain twin's (of {} drawn)",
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
        const Mismatch& worst = *std::ranges::max_element(
            m_mismatches, {}, [](const Mismatch& each) { return each.Difference.Interior; });
        report +=
            fmt::format("\n  and {} more; the most, {} pixels inside a difference, at picture {} ({})",
                        m_mismatches.end() - shown, worst.Difference.Interior, worst.Picture, worst.Stage);
    }
    for (const std::string& path : m_saved) report += "\n  saved, with -frugal and -plain beside it: " + path;
    return report;
}

}  // namespace support
