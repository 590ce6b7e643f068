/*
 * Works out a rectangle from its parent's and moves the object to match. Sizes are computed on
 * demand by climbing the hierarchy, while positions are stored in the objects and have to be
 * placed again after a change. New anchors, a new pivot or a new size therefore place the whole
 * tree below, but a new position moves just the object, whose children follow it. Moves made by
 * other code are noticed as a difference from the last placed position and become part of the
 * anchored position.
 */
#include "platform/ui/UiRect.h"

#include <utility>

#include "platform/ui/ScreenMapping.h"

namespace platform {

// The lower left corner of the result is the lower anchor and the upper right corner the upper
// one: StretchTop gives (0, 1) and (1, 1).
Rect AnchorsOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Left:
            return {0, 0.5f, 0, 0};
        case Anchor::Right:
            return {1, 0.5f, 0, 0};
        case Anchor::Top:
            return {0.5f, 1, 0, 0};
        case Anchor::Bottom:
            return {0.5f, 0, 0, 0};
        case Anchor::TopLeft:
            return {0, 1, 0, 0};
        case Anchor::TopRight:
            return {1, 1, 0, 0};
        case Anchor::BottomLeft:
            return {0, 0, 0, 0};
        case Anchor::BottomRight:
            return {1, 0, 0, 0};
        case Anchor::StretchTop:
            return {0, 1, 1, 0};
        case Anchor::StretchMiddle:
            return {0, 0.5f, 1, 0};
        case Anchor::StretchBottom:
            return {0, 0, 1, 0};
        case Anchor::Stretch:
            return {0, 0, 1, 1};
        default:
            return {0.5f, 0.5f, 0, 0};
    }
}

void Margins::Describe(TypeBuilder<Margins>& type) {
    type.Field("Left", &Margins::Left)
        .Field("Bottom", &Margins::Bottom)
        .Field("Right", &Margins::Right)
        .Field("Top", &Margins::Top);
}

void UiRect::Describe(TypeBuilder<UiRect>& type) {
    type.Field("Anchor", &UiRect::m_preset)
        .Field("AnchorMin", &UiRect::m_anchorMin)
        .Field("AnchorMax", &UiRect::m_anchorMax)
        .Field("Pivot", &UiRect::m_pivot)
        .Field("Position", &UiRect::m_position)
        .Field("Size", &UiRect::m_sizeDelta)
        .Field("Margin", &UiRect::m_margin)
        .TransientField("PlacedAt", &UiRect::m_placedAt);
}

Rect UiRect::Of(const SceneObject& object) {
    const UiRect* rect = object.FindComponent<UiRect>();
    return rect ? rect->LocalRect() : Rect();
}

Vec2 UiRect::AnchoredPosition() const {
    // An object placed at 100 and since moved to 110 by other code counts as 10 further from its
    // anchor.
    return m_position + (Vec2(Object().LocalPosition()) - m_placedAt);
}

Vec3 UiRect::AnchoredPosition3D() const {
    return {AnchoredPosition(), Object().LocalPosition().z};
}

Vec2 UiRect::OffsetMin() const {
    return AnchoredPosition() - m_sizeDelta * m_pivot;
}

Vec2 UiRect::OffsetMax() const {
    return OffsetMin() + m_sizeDelta;
}

void UiRect::SetAnchorMin(Vec2 anchor) {
    m_anchorMin = anchor;
    PlaceTree();
}

void UiRect::SetAnchorMax(Vec2 anchor) {
    m_anchorMax = anchor;
    PlaceTree();
}

void UiRect::SetAnchor(Anchor anchor) {
    // Written directly, so that the tree is placed once, with both anchors set.
    m_anchorMin = AnchorsOf(anchor).Min();
    SetAnchorMax(AnchorsOf(anchor).Max());
}

void UiRect::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    PlaceTree();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    m_position = position;
    // Forgets any outside move so far, which would otherwise be added to the new position.
    m_placedAt = Vec2(Object().LocalPosition());
    PlaceIn(ParentRect());
}

void UiRect::SetAnchoredPosition3D(Vec3 position) {
    // This is for the depth; x and y are replaced in the next call.
    Object().SetLocalPosition(position);
    SetAnchoredPosition(Vec2(position));
}

void UiRect::SetSizeDelta(Vec2 size) {
    // An unchanged size costs no placing, which matters to a layout that sets it every frame.
    if (std::exchange(m_sizeDelta, size) != size) PlaceTree();
}

void UiRect::SetOffsetMin(Vec2 offset) {
    SetOffsets(offset, OffsetMax());
}

void UiRect::SetOffsetMax(Vec2 offset) {
    SetOffsets(OffsetMin(), offset);
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // Corners at -50 and 150 with the pivot at 0.5 give position 50 and size delta 200.
    SetAnchoredPosition(min + (max - min) * m_pivot);
    SetSizeDelta(max - min);
}

Vec2 UiRect::Size() const {
    // Anchors that coincide span nothing, so the climb to the parents can end here.
    if (m_anchorMin == m_anchorMax) return m_sizeDelta;
    return ParentRect().Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

Rect UiRect::ScreenRect() const {
    return ScreenMapping::Of(Object()).Bounds(LocalRect());
}

Vec2 UiRect::ScreenToLocal(Vec2 screen) const {
    // An object scaled to nothing has no inverse; its pivot stands in.
    return ScreenMapping::Of(Object()).ToLocal(screen).value_or(Vec2(0));
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
    return ScreenMapping::Of(Object()).ToScreen(local);
}

void UiRect::PlaceIn(const Rect& parent) {
    // Takes in an outside move before placing. The placed position must then be updated too, or
    // the next call would add the same move again.
    m_position = AnchoredPosition();
    m_placedAt = AnchorPoint(parent) + m_position;
    const Vec3 position(m_placedAt, Object().LocalPosition().z);
    if (position != Object().LocalPosition()) Object().SetLocalPosition(position);
}

void UiRect::OnLoaded() {
    // Both shorthands are reset as they are read, so that they are applied just once.
    if (const Anchor preset = std::exchange(m_preset, Anchor::Custom); preset != Anchor::Custom) {
        m_anchorMin = AnchorsOf(preset).Min();
        m_anchorMax = AnchorsOf(preset).Max();
    }
    const Margins margin = std::exchange(m_margin, {});
    const Vec2 low(margin.Left, margin.Bottom);
    const Vec2 both = low + Vec2(margin.Right, margin.Top);
    m_sizeDelta -= both;
    // Margins of 20 left and 10 right take 30 off the width, and at pivot 0.5 move the position by
    // 20 - 15 = 5. The left edge thus comes in by 20 and the right one by 10.
    m_position += low - both * m_pivot;
    PlaceIn(ParentRect());
}

void UiRect::OnWake() {
    PlaceIn(ParentRect());
}

void UiRect::OnParentChanged(bool keptWorldPose) {
    // When the object stayed where it was, its anchored position is derived anew under the new
    // parent; otherwise the old one is kept and the object moves.
    if (keptWorldPose) SetAnchoredPosition(Vec2(Object().LocalPosition()) - AnchorPoint(ParentRect()));
    PlaceTree();
}

Rect UiRect::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? Of(*parent) : Rect();
}

Vec2 UiRect::AnchorPoint(const Rect& parent) const {
    // With anchors 0 and 1 and the pivot at 0.25, the point lies a quarter of the way across the
    // parent.
    return parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void UiRect::PlaceTree() {
    // The order of the visits does not matter, as a parent's rectangle depends on sizes, anchors
    // and pivots but not on positions.
    Object().ForEachInTree(Inactive::Include, [](SceneObject& object) {
        if (UiRect* rect = object.FindComponent<UiRect>()) rect->PlaceIn(rect->ParentRect());
    });
}

}  // namespace platform
