#include "engine/runtime/atlas/AtlasContainer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Rendering.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr float kThinnestShareOfMap = 70;
constexpr int kMaxEnlargements = 2;
constexpr float kShrinkTolerance = 0.0001f;

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

void Outline(const Rect& rect, Color color) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    const std::array<Vec3, 4> corners{
        {{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Rendering::DrawDebugLine(corners[i], corners[(i + 1) % corners.size()], color);
    }
}

}  // namespace

AtlasContainer::AtlasContainer(float width, float height)
    : m_MapRect{0, 0, width, height}, mMinValue(std::min(width, height) / kThinnestShareOfMap) {
    Reset();
}

void AtlasContainer::Reset() {
    mBuffBox.clear();
    mFreeBox = {std::make_shared<BoxData>(BoxData{m_MapRect})};
}

AtlasContainer::Box AtlasContainer::Push(float width, float height, int index) {
    // A negative side would pass every fit test and cut pieces that reach beyond the free box.
    if (!(width >= 0 && height >= 0)) return nullptr;
    const Box free = GetFitFreeBox(width, height);
    if (!free) return nullptr;
    std::erase(mFreeBox, free);
    CutAround(free->Rect, width, height);
    return PushBuff({free->Rect.x, free->Rect.y, width, height}, index);
}

void AtlasContainer::RemoveBuff(const Box& box) {
    if (box && mBuffBox.erase(box->Index) > 0) mFreeBox.push_back(box);
}

bool AtlasContainer::SortExpand(const MoveCall& onMoved, bool isDevelop) {
    std::vector<Box> oldBoxes;
    for (const auto& [index, box] : mBuffBox) oldBoxes.push_back(box);
    std::ranges::stable_sort(oldBoxes, {}, [](const Box& box) { return Area(box->Rect); });

    auto before = std::pair(mFreeBox, mBuffBox);
    const std::optional<std::vector<Box>> packed = _SortExpand(oldBoxes, isDevelop);
    // The callers go on using their old boxes, so a half-made packing would hand out their space again.
    if (!packed) std::tie(mFreeBox, mBuffBox) = std::move(before);

    const std::vector<Box>& newBoxes = packed ? *packed : oldBoxes;
    for (std::size_t i = 0; i < oldBoxes.size(); ++i) {
        newBoxes[i]->CopyValue(*oldBoxes[i]);
        if (onMoved) onMoved(oldBoxes[i], newBoxes[i]);
    }
    return packed.has_value();
}

AtlasContainer::Box AtlasContainer::GetFitFreeBox(float width, float height) const {
    const auto fit = std::ranges::find_if(
        mFreeBox, [&](const Box& box) { return GalculationFlatArea(*box, width, height); });
    return fit == mFreeBox.end() ? nullptr : *fit;
}

bool AtlasContainer::GalculationFlatArea(const BoxData& box, float width, float height) {
    return box.Rect.width >= width && box.Rect.height >= height;
}

void AtlasContainer::Draw() const {
    for (const Box& box : mFreeBox) Outline(box->Rect, {1, 0, 0, 1});
    for (const auto& [index, box] : mBuffBox) Outline(box->Rect, {0, 1, 0, 1});
}

// The corner opposite the placed box goes to the right piece or to the top one, whichever leaves the larger
// single piece.
void AtlasContainer::CutAround(const Rect& free, float width, float height) {
    const Rect lowRight{free.x + width, free.y, free.width - width, height};
    const Rect wideTop{free.x, free.y + height, free.width, free.height - height};
    const Rect highRight{lowRight.x, lowRight.y, lowRight.width, free.height};
    const Rect narrowTop{wideTop.x, wideTop.y, width, wideTop.height};

    const bool cutUpright =
        std::max(Area(highRight), Area(narrowTop)) > std::max(Area(lowRight), Area(wideTop));
    PushFree(cutUpright ? highRight : lowRight);
    PushFree(cutUpright ? narrowTop : wideTop);
}

void AtlasContainer::PushFree(const Rect& rect) {
    if (rect.width > mMinValue && rect.height > mMinValue)
        mFreeBox.push_back(std::make_shared<BoxData>(BoxData{rect}));
}

AtlasContainer::Box AtlasContainer::PushBuff(const Rect& rect, int index) {
    mIndexCount = std::max(mIndexCount, index) + 1;
    if (index < 0) index = mIndexCount;
    return mBuffBox[index] = std::make_shared<BoxData>(BoxData{rect, index});
}

std::optional<std::vector<AtlasContainer::Box>> AtlasContainer::_SortExpand(
    const std::vector<Box>& smallestFirst, bool enlargeFirst) {
    for (int enlargements = enlargeFirst ? 1 : 0; enlargements <= kMaxEnlargements; ++enlargements) {
        if (enlargements > 0 && !Enlarge()) return std::nullopt;
        if (auto packed = TryPack(smallestFirst)) return packed;
    }
    Log::Error("AtlasContainer 扩容后依然无法满足要求,操作失败");
    return std::nullopt;
}

std::optional<std::vector<AtlasContainer::Box>> AtlasContainer::TryPack(
    const std::vector<Box>& smallestFirst) {
    Reset();
    std::vector<Box> packed(smallestFirst.size());
    for (std::size_t i = packed.size(); i-- > 0;) {
        const BoxData& box = *smallestFirst[i];
        packed[i] = Push(box.Rect.width, box.Rect.height, box.Index);
        if (!packed[i]) return std::nullopt;
    }
    return packed;
}

bool AtlasContainer::Enlarge() {
    const Rect enlarged =
        ExpandCall ? ExpandCall(m_MapRect) : Rect::FromCorners({0, 0}, 2.0f * m_MapRect.Max());
    const Vec2 shrinkage = m_MapRect.Max() - enlarged.Max();
    if (shrinkage.x > kShrinkTolerance || shrinkage.y > kShrinkTolerance) {
        Log::Error("AtlasContainer 扩容参数比当前的小,扩容操作失败");
        return false;
    }
    m_MapRect = enlarged;
    return true;
}

}  // namespace Kesmer
