#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace Kesmer {

// Packs boxes into one rectangular map; it knows nothing of textures. Free space is a list of rectangles left
// by guillotine cuts, which are never merged again, so a box that finds no room may still fit after a repack.
class AtlasContainer {
public:
    struct BoxData {
        platform::Rect Rect;
        // 0 for a piece that was never handed out.
        int Index = 0;
        // The caller's own.
        std::any Value;

        void CopyValue(const BoxData& other) { Value = other.Value; }
    };
    using Box = std::shared_ptr<BoxData>;
    using MoveCall = std::function<void(const Box& oldBox, const Box& newBox)>;

    AtlasContainer(float width, float height);

    // Answers the enlarged map. Without it the map doubles both ways.
    std::function<platform::Rect(const platform::Rect& map)> ExpandCall;

    const platform::Rect& MapRect() const { return m_MapRect; }
    const std::vector<Box>& FreeBoxes() const { return mFreeBox; }

    // Frees the whole map.
    void Reset();

    // Null when no free box can hold it, and for a negative side. A negative index asks for the next unused
    // one.
    Box Push(float width, float height, int index = -1);
    void RemoveBuff(const Box& box);

    // Packs every used box anew, largest first, enlarging the map up to twice when they do not fit, or at
    // once with `isDevelop`. The old boxes are stale afterwards: `onMoved` is told what replaces each. On a
    // failure every box stays where it was, and is reported as its own replacement.
    bool SortExpand(const MoveCall& onMoved, bool isDevelop);

    // The first free box that can hold this size, or null.
    Box GetFitFreeBox(float width, float height) const;
    static bool GalculationFlatArea(const BoxData& box, float width, float height);

    // Outlines the free boxes in red and the used ones in green, for one frame.
    void Draw() const;

private:
    void CutAround(const platform::Rect& free, float width, float height);
    void PushFree(const platform::Rect& rect);
    Box PushBuff(const platform::Rect& rect, int index);

    std::optional<std::vector<Box>> _SortExpand(const std::vector<Box>& smallestFirst, bool enlargeFirst);
    std::optional<std::vector<Box>> TryPack(const std::vector<Box>& smallestFirst);
    bool Enlarge();

    platform::Rect m_MapRect;
    std::vector<Box> mFreeBox;
    std::map<int, Box> mBuffBox;
    int mIndexCount = 0;
    // Free pieces no thicker than this are not worth keeping.
    float mMinValue;
};

}  // namespace Kesmer
