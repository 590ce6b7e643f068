#pragma once

#include <deque>

#include "platform/core/Math.h"
#include "platform/render/components/Renderer.h"

namespace platform {

// A ribbon along the path its object took lately, which narrows and fades toward its old end.
class TrailRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    float Lifetime = 0.3f;  // seconds that a point of the path stays
    float Width = 0.1f;
    Color HeadColor{1, 1, 1, 1};
    Color TailColor{1, 1, 1, 0};
    int SortingOrder = 0;

    // Forgets the path so far; for after the object has jumped.
    void Clear() { m_points.clear(); }

    void Draw(PassBuilder& pass) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 Position;
        float Age;
    };

    std::deque<Point> m_points;  // oldest first
};

}  // namespace platform
