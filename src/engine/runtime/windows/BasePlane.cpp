/*
 * Takes a window through its opening, focus changes, closing and release. `openInit` fills the
 * window and then runs a close or reset that was put off meanwhile. `CloseMySelf` passes the
 * handle to `ZefraManager`; a release may wait in `mCloseDelayEvent` for the closing animation,
 * and `CloseClear` empties the window. Automatic sort orders live in one `AutoSorting` slot that
 * the windows share.
 */
#include "engine/runtime/windows/BasePlane.h"

#include "engine/resources/diagnostics/ScriptsTime.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/windows/FCMainCanvas.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/text/NumberText.h"
#include "platform/ui/Canvas.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr int kAutoLayStep = 20;

struct AutoSorting {
    bool mIsAutoUpdate = false;
    // The order handed out last.
    int mAutoLay = 0;
};

}  // namespace

void BasePlane::Describe(TypeBuilder<BasePlane>& type) {
    type.Field("nUiType", &BasePlane::nUiType)
        .Field("RefreshType", &BasePlane::RefreshType)
        .Field("LayerType", &BasePlane::LayerType)
        .Field("UsePool", &BasePlane::UsePool)
        .Field("StarAnimation", &BasePlane::StarAnimation)
        .Field("CloseAnimation", &BasePlane::CloseAnimation)
        .Field("mSelfLay", &BasePlane::mSelfLay);
}

void BasePlane::SetHandle(const std::string& poolName, int index) {
    // For the pool name "Bag" and index 2, an overlying window gets "Bag_2"; any other type gets
    // "Bag" and ignores the index.
    HandleID =
        RefreshType == UIRefresh_Type::Overlying ? poolName + "_" + NumberText::Write(index) : poolName;
    PoolName = poolName;
}

void BasePlane::openInit(OpenType type, const Arguments& o) {
    // Set anew at each opening, since a window that is opened again still has the state of its
    // last one.
    mIsFocus = true;
    mInitOver = false;
    mIsRealPlane = true;
    mInitDelayAction = nullptr;
    mMainPlane = GetComponent<FCUniversalPanel>();
    mArgs = o;
    mIsClose = false;

    if (type == OpenType::OT_Normal) {
        ScriptsTime::BeginTag("_plane");
        Init(o);
        ScriptsTime::_ShowTimeTag("_plane", Type().Name + "打开消耗");
    } else {
        openPool(type, o);
    }
    if (!StarAnimation.empty())
        FCMainCanvas::instance()->PlayAnimation(*this, StarAnimation, FCMainCanvas::kOpening);

    mInitOver = true;
    // The bins are emptied before the request, because a reset may open this same object again and
    // fill them anew. That opening sets `mIsClose` back to false, so the test below leaves its
    // bins alone.
    if (const auto request = std::exchange(mInitDelayAction, nullptr)) {
        ClearBins();
        request();
    }
    // A window that was released inside its opening may have gone on to fill its bins.
    if (mIsClose) ClearBins();

    AutoSorting& sorting = Runtime::Slot<AutoSorting>();
    // If an open window has set 100, the next two openings get 120 and 140.
    if (sorting.mIsAutoUpdate) SetSelfLay(sorting.mAutoLay += kAutoLayStep);
}

void BasePlane::CloseMySelf(bool clearBack) {
    if (!std::exchange(mInitOver, true)) {
        mInitDelayAction = [this, clearBack] { CloseMySelf(clearBack); };
        return;
    }
    if (clearBack) ZefraManager::ClearBackWindos();
    // A copy: a pooled window may be opened again, under another handle, while it closes.
    const std::string handle = HandleID;
    const bool resets = ZefraManager::IsHaveSameWinType(mWinShowType, WinShowType::WT_Reset);
    ZefraManager::_CloseWindos(handle, "", resets ? WinShowType::WT_Reset : WinShowType::WT_Normal);
    ZefraManager::ResetWindos(handle);
}

void BasePlane::CloseMySelfExtend(bool clearBack) {
    if (IsOtherCanClose()) CloseMySelf(clearBack);
}

void BasePlane::ResetMySelf() {
    if (!mInitOver) {
        mInitDelayAction = [this] { ResetMySelf(); };
        return;
    }
    const int place = Object().SiblingIndex();
    CloseMySelf(false);
    const Ref<BasePlane> shown = ZefraManager::ShowWindos(PoolName, mWinShowType, mArgs);
    if (shown) shown->Object().SetSiblingIndex(place);
}

void BasePlane::SetDelayEvent(std::function<void()> call, bool isDelayClose) {
    if (CloseAnimation.empty() || !isDelayClose) return call();
    // Stored before the animation starts, so that `PlayDelayCloseEvent` finds it however soon the
    // animation ends.
    mCloseDelayEvent = std::move(call);
    FCMainCanvas::instance()->PlayAnimation(*this, CloseAnimation, FCMainCanvas::kClosing);
}

void BasePlane::PlayDelayCloseEvent() {
    // Taken out first, so that it runs only once and does not depend on the window's member while
    // it releases the window.
    if (const auto release = std::exchange(mCloseDelayEvent, nullptr)) release();
}

void BasePlane::CloseClear() {
    ClearBins();
    // Set before the event, so that a listener already sees the window as closed.
    mIsClose = true;
    std::exchange(nClosePlaneEvent, nullptr)(*this);
    Clear();
    // Only a window that called `SetAutoLay` ends the automatic orders with its release.
    if (std::exchange(mUpdateHead, false)) Runtime::Slot<AutoSorting>() = {};
}

void BasePlane::ClearBins() {
    mUniMode.Clear();
    mMsgMesh.Clear();
}

void BasePlane::SetOnFocus(bool isFocus, const Ref<BasePlane>& bp) {
    // `openInit` sets the focus without this call, so a fresh window first hears of losing it.
    if (std::exchange(mIsFocus, isFocus) != isFocus) OnFocus(isFocus, bp);
}

void BasePlane::SetSelfLay(int lay) {
    if (lay <= 0) return;
    mSelfLay = lay;
    const Ref<Canvas> canvas = ZefraManager::AddComponent<Canvas>(Object());
    canvas->OverrideSorting = true;
    canvas->SortingOrder = lay;
}

void BasePlane::SetAutoLay(int lay) {
    Runtime::Slot<AutoSorting>() = {.mIsAutoUpdate = true, .mAutoLay = lay};
    mUpdateHead = true;
    SetSelfLay(lay);
}

void BasePlane::SetLogicTimer(Timer_Logic::TimerCall callBack, float waitTime, Ref<Component> mo) {
    // Filled in first: without an owner, the entry would count as orphaned at the next call and
    // its timer would be stopped.
    if (!mo) mo = this;
    std::erase_if(mLogics, [&](const auto& entry) {
        const auto& [owner, timer] = entry;
        const bool isOver = !owner || owner == mo;
        if (isOver) timer->StopTimer();
        return isOver;
    });
    mLogics.emplace_back(mo, Timer_Logic::SetTimer(std::move(callBack), waitTime, mo));
}

Ref<SceneObject> BasePlane::GetFObject(const std::string& keyName) {
    return mMainPlane ? mMainPlane->GetFObject(keyName) : Ref<SceneObject>();
}

Ref<SceneObject> BasePlane::GetAnimationBones(int bones) {
    if (!mMainPlane) return {};
    const Ref<SceneObject> bone = mMainPlane->GetFObject(FCMainCanvas::BoneName(bones));
    // Index 0 falls back to the window's root, so a window without marked bones can still move as
    // a whole; any other missing bone yields nothing.
    return bone || bones != 0 ? bone : Ref<SceneObject>(Object());
}

Ref<SceneObject> BasePlane::GetGuideObject(const std::string& itemName) {
    return mMainPlane && mMainPlane->IsHave(itemName) ? GetFObject(itemName) : Ref<SceneObject>();
}

void BasePlane::OnDrag() {
    mDragTime = Time::Now();
}

bool BasePlane::CanSwipeClose(float timeDp) const {
    // With the last drag at 10.0 and `timeDp` 0.5, a swipe at 10.5 is refused and one at 10.6 is
    // allowed.
    return timeDp < Time::Now() - mDragTime;
}

void BasePlane::OnSwipeClose(float timeDp) {
    if (CanSwipeClose(timeDp)) CloseMySelfExtend(false);
}

}  // namespace Kesmer
