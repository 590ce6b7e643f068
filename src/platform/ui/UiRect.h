#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

// The usual ways to hang a rectangle on its parent's: by one point, along a line, or all over it.
enum class Anchor {
    Custom,
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    StretchTop,
    StretchMiddle,
    StretchBottom,
    Stretch
};

// The anchors that a preset stands for, as shares of the parent's rectangle.
Rect AnchorsOf(Anchor anchor);

struct Margins {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;

    static void Describe(TypeBuilder<Margins>& type);
};

// The rectangle of a UI object. Two anchors, given as shares of the parent's rectangle, span an area; the
// rectangle is that area grown by the size delta, with its pivot moved by the anchored position. The pivot is
// the object's own origin, so moving the object moves the rectangle and the other way round. In a template:
//
//     "UiRect": { "Size": [400, 130] }                                          centred in the parent
//     "UiRect": { "Anchor": "TopRight", "Position": [-90, -90], "Size": [120, 120] }
//     "UiRect": { "Anchor": "Stretch", "Margin": [20, 0, 20, 10] }              left, bottom, right, top
//
// "AnchorMin", "AnchorMax" and "Pivot" can be given too; the pivot is the centre unless it is.
class UiRect : public Component {
public:
    static void Describe(TypeBuilder<UiRect>& type);

    // The rectangle of an object in its own space; empty for an object that has none.
    static Rect Of(const SceneObject& object);

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    Vec2 AnchoredPosition() const;
    // With the object's local depth as z.
    Vec3 AnchoredPosition3D() const;
    Vec2 SizeDelta() const { return m_sizeDelta; }
    // From the lower left anchor to the lower left corner, and likewise at the upper right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;

    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchor(Anchor anchor);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredPosition3D(Vec3 position);
    void SetSizeDelta(Vec2 size);
    // Each moves one corner and leaves the opposite one.
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    Vec2 Size() const;
    Rect LocalRect() const;
    Rect ScreenRect() const;
    // Screen points are pixels, seen through the camera of the canvas that holds the object.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;

    // Moves the object to where its anchors put it in a parent with this rectangle.
    void PlaceIn(const Rect& parent);

protected:
    void OnLoaded() override;
    void OnWake() override;
    void OnParentChanged(bool keptWorldPose) override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void SetOffsets(Vec2 min, Vec2 max);
    void PlaceTree();

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_position{0};
    Vec2 m_sizeDelta{0};
    // The local position that `m_position` last gave the object; any difference is somebody else's move.
    Vec2 m_placedAt{0};
    // A template's shorthands, folded into the fields above when it is instantiated.
    Anchor m_preset = Anchor::Custom;
    Margins m_margin;
};

}  // namespace platform
