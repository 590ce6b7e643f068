// The members of `ZefraManager` that make up the window stack.

#include <algorithm>
#include <any>
#include <stdexcept>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/runtime/core/FUniversalFunction.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/windows/BasePlane.h"
#include "engine/runtime/windows/FCMainCanvas.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Kesmer {

using namespace platform;

using enum UIWIND_TYPE;
using enum WinShowType;

namespace {

// What it takes to show a closed window again.
struct WindosUIData {
    // The handle of the window whose opening closed it.
    std::string keyWindosName;
    std::string windosName;
    WinShowType showType = WT_Normal;
    Arguments arg;
    int mSelfLay = 0;
    std::any mBackObject;
    // The windows below it that the same opening closed, from the top down.
    std::vector<WindosUIData> nextUIData;
};

struct Stack {
    // The last is the top.
    std::vector<Ref<BasePlane>> mActivePlane;
    // The newest entry is last, and it is the only one ResetWindos looks at.
    std::vector<WindosUIData> mBackWindos;
    // Hidden windows kept for reuse, one for each PoolName.
    tsl::ordered_map<std::string, Ref<BasePlane>> mPoolWindos;
    // Goes up with each ShowWindos call that has a usable name, and is handed to SetHandle along
    // with that name.
    int mOpenTimes = 0;
};

Stack& State() {
    return Runtime::Slot<Stack>();
}

// Without those that were destroyed behind the stack's back.
std::vector<Ref<BasePlane>>& OpenWindows() {
    std::erase(State().mActivePlane, Ref<BasePlane>());
    return State().mActivePlane;
}

bool IsOpen(const Ref<BasePlane>& window) {
    return std::ranges::count(OpenWindows(), window) > 0;
}

template <class Test>
Ref<BasePlane> Topmost(Test isWanted) {
    const auto& open = OpenWindows();
    const auto found = std::find_if(open.rbegin(), open.rend(),
                                    [&](const auto& window) { return isWanted(window->nUiType); });
    return found == open.rend() ? Ref<BasePlane>() : *found;
}

// Asks the UICreateExtend hook for the object first and falls back to the object pool; the result
// is empty when neither has one. An object without a BasePlane is given a plain one and logged, so
// the caller gets a window either way.
Ref<BasePlane> MakeWindow(const std::string& name) {
    const Ref<FCMainCanvas> canvas = FCMainCanvas::instance();
    if (!canvas) throw std::logic_error("The window " + name + " needs an FCMainCanvas in the scene");

    const auto& extend = ZefraManager::Setup().UICreateExtend;
    Ref<SceneObject> object = extend ? extend(name) : Ref<SceneObject>();
    if (!object) {
        const Ref<UnitObject> pooled = ZefraManager::PoolObject(name);
        if (!pooled) return {};
        object = pooled->Object();
    }
    Ref<BasePlane> window = object->GetComponent<BasePlane>();
    if (!window) {
        window = object->AddComponent<BasePlane>();
        Log::Error(name + "界面没有继承BasePlane");
    }
    canvas->SetLayer(window->LayerType, *object);
    window->IsPool = window->UsePool;
    return window;
}

// The order matters. The handle comes first, because the windows closed here are recorded under
// it. The window joins the list last, so that the closing cannot reach it and the loss of focus
// goes to the window that was on top before, not to the new one.
void PutOnTop(const Ref<BasePlane>& window, const std::string& name, WinShowType type) {
    window->SetHandle(name, State().mOpenTimes);
    if (ZefraManager::GetIsCloseOther(window->nUiType) &&
        !ZefraManager::IsHaveSameWinType(type, WT_NoClose)) {
        ZefraManager::_CloseWindos("", window->HandleID, type);
    }
    if (window->nUiType != UI_SOLF) ZefraManager::SetOnFocus(window, false);
    OpenWindows().push_back(window);
}

// The flags are stored before openInit, which may already act on them. A window that closes itself
// while it opens gives an empty result, so callers must test what they get.
Ref<BasePlane> Open(const Ref<BasePlane>& window, BasePlane::OpenType openType, WinShowType type,
                    const Arguments& arg) {
    window->mWinShowType = type;
    ZefraManager::Setup().ShowWindosCall(*window);
    window->openInit(openType, arg);
    ZefraManager::Setup().UpdatePanel();
    return window->GetIsClose() ? Ref<BasePlane>() : window;
}

void Discard(const Ref<BasePlane>& window) {
    if (!window) return;
    window->CloseClear();
    ZefraManager::DeletObject(window);
}

// Closes by WT_Normal and shows by WT_NoClose, so that neither step sets off another reset or
// closes the windows around it. Showing overwrites the window's flags with WT_NoClose, which is
// why the old ones are read first and put back at the end.
Ref<BasePlane> ReopenTopmostNormalWindow() {
    const Ref<BasePlane> top = Topmost([](UIWIND_TYPE kind) { return kind == UI_NORMAL; });
    if (!top) return {};
    const WinShowType flags = top->mWinShowType;
    ZefraManager::CloseWindos(top);
    Ref<BasePlane> shown = ZefraManager::ShowWindos(top->PoolName, WT_NoClose, top->mArgs);
    if (shown) shown->mWinShowType = flags;
    return shown;
}

// Gives the window that `WT_Reset` showed again, if any.
Ref<BasePlane> Release(const Ref<BasePlane>& window, WinShowType type) {
    if (ZefraManager::IsHaveSameWinType(type, WT_Pool)) {
        ZefraManager::PushUIPool(*window);
    } else {
        Discard(window);
    }
    return ZefraManager::IsHaveSameWinType(type, WT_Reset) ? ReopenTopmostNormalWindow() : Ref<BasePlane>();
}

// Files one window that an opening closes. If D closes C, B and A from the top down, C starts a
// new entry under D's handle and B and A go into its nextUIData. When the queue has been emptied
// in the meantime, the later windows are not recorded.
void RecordForBack(BasePlane& window, const std::string& key, bool isFirst) {
    // Called before the fields are copied, so that what the window changes in it, such as
    // mBackObject, is part of the record.
    window.OnEnterBackQueue();
    WindosUIData record{key,          window.PoolName, window.mWinShowType,
                        window.mArgs, window.mSelfLay, window.mBackObject};
    auto& queue = State().mBackWindos;
    if (isFirst) {
        queue.push_back(std::move(record));
    } else if (!queue.empty()) {
        queue.back().nextUIData.push_back(std::move(record));
    }
}

// Uses the window's own earlier flags, so one that left the windows below it open does so again.
// The stored object is in place before OnBack runs.
void ShowAgain(const WindosUIData& record) {
    const Ref<BasePlane> window = ZefraManager::ShowWindos(record.windosName, record.showType, record.arg);
    if (!window) return;
    window->mBackObject = record.mBackObject;
    window->OnBack(record.keyWindosName);
    window->SetSelfLay(record.mSelfLay);
}

}  // namespace

// Looks for an open window under that handle first, then for a kept one in the UI pool, and makes
// a new one last. An open window with RefreshType None is returned untouched, and its new
// arguments are dropped. Gives an empty result for an empty name, for "null", and when no window
// can be made.
Ref<BasePlane> ZefraManager::ShowWindos(std::string name, WinShowType type, Arguments arg) {
    using enum BasePlane::OpenType;
    if (name.empty() || name == "null") return {};
    ++State().mOpenTimes;

    if (const Ref<BasePlane> open = GetActiveWindos(name)) {
        switch (open->RefreshType) {
            case UIRefresh_Type::None:
                return open;
            case UIRefresh_Type::Refresh:
                // PutOnTop is left out here, so the window keeps its place in the list and closes
                // no others.
                return Open(open, OT_Active, type, arg);
            case UIRefresh_Type::Overlying:
                return Open(open, OT_Normal, type, arg);
            case UIRefresh_Type::Reset:
                open->CloseMySelf(false);
                return ShowWindos(std::move(name), type, std::move(arg));
        }
    }

    const Ref<BasePlane> kept = CreatePoolUI(name);
    const Ref<BasePlane> window = kept ? kept : MakeWindow(name);
    if (!window) {
        Log::Error("未找到窗口： " + name);
        return {};
    }
    PutOnTop(window, name, type);
    return Open(window, kept ? OT_BackPool : OT_Normal, type, arg);
}

// Works in two ways. With a name it closes the window with that handle, whatever its kind; with an
// empty name it closes the normal and temporary windows from the top down. curOpenName is the
// handle of the window whose opening asks for this. When both are empty, the windows waiting to
// come back are given up as well.
void ZefraManager::_CloseWindos(std::string name, std::string curOpenName, WinShowType type) {
    if (name.empty() && curOpenName.empty()) ClearBackWindos();

    // The walk is over a copy: what the callbacks close is passed over, and what they open stays open.
    std::vector<Ref<BasePlane>> pending = OpenWindows();
    bool isFirstRecord = true;
    while (!pending.empty()) {
        const Ref<BasePlane> window = std::move(pending.back());
        pending.pop_back();
        // An earlier release may have closed this window already. An empty reference ends here
        // too, since OpenWindows drops those.
        if (!IsOpen(window)) continue;
        if (name.empty() ? !GetAutoIsByClose(window->nUiType) : window->HandleID != name) continue;

        if (IsHaveSameWinType(type, WT_Back) && window->IsBackTag) {
            RecordForBack(*window, curOpenName, std::exchange(isFirstRecord, false));
        }
        // OnEnterBackQueue may have closed the window just now, so only the call that really takes
        // it off the list goes on to release it. It leaves the list before its release, and
        // callbacks no longer find it open.
        if (std::erase(OpenWindows(), window) == 0) continue;
        // With WT_Reset and normal windows A, B, C, closing C shows B anew; the new B is pushed,
        // closed next, and brings A anew, which is closed in turn. The old B and A left in the
        // copy are then no longer open and are skipped.
        if (name.empty()) {
            // A window that was reset on the way is as much to be closed as the one it replaces.
            pending.push_back(Release(window, type));
        } else {
            // A window closed by name is off the list at once, but its release is left to the
            // window to run.
            window->SetDelayEvent([window, type] { Release(window, type); }, true);
        }
    }
    SetOnFocus({}, true);
    Setup().UpdatePanel();
}

void ZefraManager::CloseWindos(const Ref<BasePlane>& p) {
    // Without a handle it was never shown, and the empty name would close every window.
    if (p && !p->HandleID.empty()) _CloseWindos(p->HandleID, "", WT_Normal);
}

void ZefraManager::CloseWindos(const std::string& name, bool isAuto) {
    const bool closesTheRest = name.empty() && !isAuto;
    _CloseWindos(name, "", WT_Normal);
    if (!closesTheRest) return;
    // The first pass has left the kinds that only a name can close. They are closed by handle from
    // the top down, over a copy because each closing changes the list.
    const std::vector<Ref<BasePlane>> rest = OpenWindows();
    std::for_each(rest.rbegin(), rest.rend(), [](const Ref<BasePlane>& window) { CloseWindos(window); });
}

void ZefraManager::ResetWindos(const std::string& keyName) {
    auto& queue = State().mBackWindos;
    if (queue.empty()) return;
    // Only the window that caused the newest entry may bring it back. Another caller that is still
    // open and of a kind that closes no others empties the whole queue and the UI pool instead.
    if (queue.back().keyWindosName != keyName) {
        const Ref<BasePlane> open = GetActiveWindos(keyName);
        if (open && !GetIsCloseOther(open->nUiType)) ClearBackWindos();
        return;
    }
    // The entry leaves first, because the windows that come back may add entries of their own.
    const WindosUIData entry = std::move(queue.back());
    queue.pop_back();
    // The windows below were recorded from the top down, so they are shown in reverse and the
    // entry itself last: for C with B and A the order is A, B, C, which restores the old stack.
    std::for_each(entry.nextUIData.rbegin(), entry.nextUIData.rend(), ShowAgain);
    ShowAgain(entry);
}

void ZefraManager::ClearBackWindos() {
    State().mBackWindos.clear();
    // The pool is swapped for an empty one first, so that a CloseClear that reaches the pool does
    // not disturb this loop.
    for (const auto& [name, window] : std::exchange(State().mPoolWindos, {})) Discard(window);
}

// Tells the topmost window that takes part in focus. `other` is the window that takes the focus
// away, and is empty when focus comes back after a closing.
void ZefraManager::SetOnFocus(const Ref<BasePlane>& other, bool isFocus) {
    const Ref<BasePlane> top = Topmost([](UIWIND_TYPE kind) { return kind != UI_SOLF; });
    if (top) top->SetOnFocus(isFocus, other);
}

Ref<BasePlane> ZefraManager::GetActiveWindos(const std::string& name) {
    const auto& open = OpenWindows();
    const auto found =
        std::ranges::find_if(open, [&](const auto& window) { return window->HandleID == name; });
    return found == open.end() ? Ref<BasePlane>() : *found;
}

void ZefraManager::PushUIPool(BasePlane& ui) {
    ui.BackPoolClear();
    ui.Object().SetActive(false);
    const Ref<BasePlane> replaced = std::exchange(State().mPoolWindos[ui.PoolName], &ui);
    // The pool holds one window a name; one pushed out is released, or it would stay unseen for good.
    if (replaced != &ui) Discard(replaced);
}

Ref<BasePlane> ZefraManager::CreatePoolUI(const std::string& key) {
    auto& pool = State().mPoolWindos;
    const auto found = pool.find(key);
    // An entry whose window is gone, or whose PoolName no longer matches the key, is not handed
    // out.
    if (found == pool.end() || !found->second || found->second->PoolName != key) return {};
    Ref<BasePlane> window = found->second;
    // Leaves the pool before it is shown, so that one window cannot be handed out twice.
    pool.erase(found);
    window->Object().SetActive(true);
    return window;
}

bool ZefraManager::GetIsCloseOther(UIWIND_TYPE utype) {
    return utype == UI_NORMAL || utype == UI_SOLID;
}

bool ZefraManager::GetAutoIsByClose(UIWIND_TYPE utype) {
    return utype == UI_NORMAL || utype == UI_TEMP;
}

bool ZefraManager::IsHaveSameWinType(WinShowType main, WinShowType use) {
    return FUniversalFunction::IsContainSameType(main, use);
}

}  // namespace Kesmer
