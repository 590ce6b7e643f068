/*
 * Records where the object has been and draws that path as a ribbon. OnLateUpdate ages, adds and
 * drops points once a frame, after the updates that may move the object; Draw only reads them, so
 * it can run for several cameras.
 */
#include "platform/render/components/TrailRenderer.h"

#include <cmath>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/types/TypeOf.h"
#include "platform/render/PassBuilder.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field("Lifetime", &TrailRenderer::Lifetime)
        .Field("Width", &TrailRenderer::Width)
        .Field("HeadColor", &TrailRenderer::HeadColor)
        .Field("TailColor", &TrailRenderer::TailColor)
        .Field("SortingOrder", &TrailRenderer::SortingOrder);
}

void TrailRenderer::Draw(PassBuilder& pass) {
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : m_points) {
        // OnLateUpdate drops points that have reached Lifetime, which keeps the root's argument
        // above zero. At age 0.15 of 0.3 the freshness is 0.5, the width about 0.71 of Width and
        // the colour halfway.
        const float freshness = 1 - point.Age / Lifetime;
        ribbon.push_back(
            {point.Position, Width * std::sqrt(freshness), Lerp(TailColor, HeadColor, freshness)});
    }
    pass.AddRibbon(ribbon, MaterialAt(0), {SortingOrder});
}

void TrailRenderer::OnLateUpdate() {
    // Unscaled time lets the trail fade at the same pace when the game is slowed.
    for (Point& point : m_points) point.Age += Time::UnscaledDelta();
    // Points much closer together than the ribbon is wide would make it fold over itself.
    const Vec3 position = Object().Position();
    if (m_points.empty() || glm::distance(m_points.back().Position, position) > Width / 4) {
        // New points go to the back with age 0 and all age alike, so expired ones are found at the
        // front.
        m_points.push_back({position, 0});
    }
    while (!m_points.empty() && m_points.front().Age >= Lifetime) m_points.pop_front();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Otherwise the next enabling would stretch a ribbon from the old place to the new one.
    Clear();
}

}  // namespace platform
