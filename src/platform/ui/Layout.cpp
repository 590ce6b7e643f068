/*
 * Breaks an object's active children into lines, measures those lines, and then moves each child
 * to its place. The layouts differ in how many children they allow on a line. Measuring comes
 * first, because the alignment needs the total height before the first child can be placed.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace platform {
namespace {

struct Line {
    std::vector<UiRect*> Members;
    Vec2 Size{0};
};

// A child that is inactive or has no rectangle takes no place and leaves no gap.
std::vector<Line> BreakIntoLines(const SceneObject& parent, std::size_t perLine, float spacing) {
    std::vector<Line> lines;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        UiRect* rect = parent.Child(i).FindComponent<UiRect>();
        if (!rect || !parent.Child(i).ActiveSelf()) continue;
        if (lines.empty() || lines.back().Members.size() == perLine) lines.emplace_back();
        Line& line = lines.back();
        line.Size.x += rect->Size().x + (line.Members.empty() ? 0 : spacing);
        line.Size.y = std::max(line.Size.y, rect->Size().y);
        line.Members.push_back(rect);
    }
    return lines;
}

}  // namespace

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Field("Spacing", &Layout::Spacing)
        .Field("Align", &Layout::Align)
        .Field("FitsHeight", &Layout::FitsHeight);
}

void Layout::Arrange() {
    const std::vector<Line> lines = BreakIntoLines(Object(), ChildrenPerLine(), Spacing);
    // Starts one spacing short, since the loop adds one for each line: heights 10 and 20 with
    // spacing 5 give -5 + 15 + 25 = 35.
    float height = lines.empty() ? 0 : -Spacing;
    for (const Line& line : lines) height += line.Size.y + Spacing;
    if (UiRect* own = Object().FindComponent<UiRect>(); own && FitsHeight) {
        // Adds the missing height to the delta, as a stretched rectangle also gets height from its
        // parent. The area below must be read after this.
        own->SetSizeDelta(own->SizeDelta() + Vec2(0, height - own->Size().y));
    }

    const Rect area = UiRect::Of(Object());
    const Vec2 align = AnchorsOf(Align).Center();
    float top = area.y + (area.height - height) * align.y + height;
    for (const Line& line : lines) {
        float left = area.x + (area.width - line.Size.x) * align.x;
        for (UiRect* member : line.Members) {
            const Rect rect = member->LocalRect();
            const Vec2 corner(left, top - line.Size.y + (line.Size.y - rect.height) * align.y);
            // The rectangle is measured from the pivot, so its lower left corner is taken off to
            // get the object's position.
            member->Object().SetLocalPosition({corner - rect.Min(), member->Object().LocalPosition().z});
            left += rect.width + Spacing;
        }
        top -= line.Size.y + Spacing;
    }
}

std::size_t RowLayout::ChildrenPerLine() const {
    return std::numeric_limits<std::size_t>::max();
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<Layout>().Field("Columns", &GridLayout::Columns);
}

std::size_t GridLayout::ChildrenPerLine() const {
    // A negative count would become a huge one in the cast.
    return static_cast<std::size_t>(std::max(Columns, 1));
}

}  // namespace platform
