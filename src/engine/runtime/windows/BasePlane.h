#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/core/Arguments.h"
#include "engine/runtime/events/MsgMesh.h"
#include "engine/runtime/items/FCUniversalPanel.h"
#include "engine/runtime/timers/Timer_Logic.h"
#include "engine/runtime/windows/UniversalModel.h"
#include "engine/runtime/windows/WindowTypes.h"

namespace Kesmer {

// The base of a window: the component on the root of a UI template that `ZefraManager::ShowWindos` opens.
// A window overrides `Init` to fill itself, and puts its listeners, timers and groups into its two bins,
// which are emptied when it is released. It may close or reset itself at any time, even inside `Init`.
class BasePlane : public UnitObject {
public:
    // The stack opens a new window with `OT_Normal`, refreshes an open one with `OT_Active` and brings one
    // back from the UI pool with `OT_BackPool`.
    enum class OpenType { OT_Normal, OT_Active, OT_Pool, OT_BackPool, OT_None };

    static void Describe(platform::TypeBuilder<BasePlane>& type);

    // `other` is the window whose opening took the focus, if any.
    virtual void OnFocus(bool /*isFocus*/, platform::Ref<BasePlane> /*other*/) {}
    // Runs in place of `Init` for every opening but `OT_Normal`.
    virtual void openPool(OpenType /*type*/, const Arguments& /*args*/) {}
    virtual void Init(const Arguments& /*args*/) {}
    // For the window's own buttons to call.
    virtual void Click(const std::string& /*btName*/) {}
    // The window is going into the UI pool, with its bins as they are.
    virtual void BackPoolClear() {}
    // The object that follows the canvas's bone of this index in window animations: "F_Bone_1" for 0.
    virtual platform::Ref<platform::SceneObject> GetAnimationBones(int bones);
    // The window is back from the back queue, because the window with this handle closed.
    virtual void OnBack(const std::string& /*dependPanel*/) {}
    // Closes the window unless `IsOtherCanClose` vetoes.
    virtual void CloseMySelfExtend(bool clearBack);
    virtual bool IsOtherCanClose() { return true; }
    // For the game to ask; the stack goes by `nUiType`.
    virtual UIWIND_TYPE GetIsAutoType() const { return nUiType; }
    // A named object, or nothing; never a placeholder.
    virtual platform::Ref<platform::SceneObject> GetGuideObject(const std::string& itemName);
    virtual void OnEnterBackQueue() {}

    // Closes the window and shows what its opening put into the back queue, unless `clearBack` empties that.
    void CloseMySelf(bool clearBack = false);
    // Replaces the window by a new opening with the same flags and arguments, in the same place.
    void ResetMySelf();
    // Keeps the window out of the back queue.
    void SetCloseBack() { IsBackTag = false; }

    // The lookups of the window's panel. A window without one yields nothing.
    platform::Ref<platform::SceneObject> GetFObject(const std::string& keyName);
    template <class T>
    platform::Ref<T> GetFObject(const std::string& key) {
        return mMainPlane ? mMainPlane->GetFObject<T>(key) : platform::Ref<T>();
    }
    template <class T>
    platform::Ref<T> GetItem(const std::string& key, bool isRemoveShell = false) {
        return mMainPlane ? mMainPlane->GetItem<T>(key, isRemoveShell) : platform::Ref<T>();
    }

    // Gives the window a sort order of its own, if `lay` is above 0.
    void SetSelfLay(int lay);
    // Also gives each later opening of any window the next order, until this window is released.
    void SetAutoLay(int lay);

    // Replaces the timer that was set for the same owner, by default the window. It ends with that owner,
    // not with the window's release.
    void SetLogicTimer(Timer_Logic::TimerCall callBack, float waitTime,
                       platform::Ref<platform::Component> mo = {});

    // For the window's drag handling: a swipe closes only once the last drag is more than `timeDp` ago.
    void OnDrag();
    bool CanSwipeClose(float timeDp) const;
    void OnSwipeClose(float timeDp);

    bool IsRealyPlane() const { return mIsRealPlane; }
    bool GetIsClose() const { return mIsClose; }

    // The rest is called by the stack and the canvas.
    void SetHandle(const std::string& poolName, int index);
    void openInit(OpenType type, const Arguments& o);
    void SetOnFocus(bool isFocus, const platform::Ref<BasePlane>& bp);
    // Runs `call` at once, or with `isDelayClose` at the end of the close animation, if there is one.
    void SetDelayEvent(std::function<void()> call, bool isDelayClose);
    void PlayDelayCloseEvent();
    void CloseClear();

    UIWIND_TYPE nUiType = UIWIND_TYPE::UI_NORMAL;
    UIRefresh_Type RefreshType = UIRefresh_Type::None;
    Kesmer::LayerType LayerType = Kesmer::LayerType::LT_Normal;
    // Whether a released window goes to the object pool instead of being destroyed.
    bool UsePool = false;
    // Clips of the canvas's animator; empty for none.
    std::string StarAnimation;
    std::string CloseAnimation;
    int mSelfLay = 0;

    // Runs once, at the next release.
    platform::Delegate<BasePlane&> nClosePlaneEvent;
    std::string HandleID;
    // Those of the last opening.
    WinShowType mWinShowType = WinShowType::WT_Normal;
    Arguments mArgs;
    // Travels with the window through the back queue.
    std::any mBackObject;
    bool IsBackTag = true;

protected:
    platform::Ref<FCUniversalPanel> mMainPlane;
    UniversalModel mUniMode;
    MsgMesh mMsgMesh;

private:
    void ClearBins();

    std::function<void()> mCloseDelayEvent;
    // A close or reset that was asked for during the opening.
    std::function<void()> mInitDelayAction;
    std::vector<std::pair<platform::Ref<platform::Component>, std::shared_ptr<Timer_Logic>>> mLogics;
    double mDragTime = 0;
    bool mIsClose = false;
    bool mInitOver = false;
    bool mIsRealPlane = false;
    bool mIsFocus = true;
    bool mUpdateHead = false;
};

}  // namespace Kesmer
