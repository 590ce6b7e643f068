#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/core/UnitData.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/items/UnitPool.h"
#include "engine/runtime/timers/TimerController.h"
#include "engine/runtime/timers/Timer_Coroutine.h"

namespace Kesmer {

// An optional hook that sees a group's set-up and each item that it shows.
class FGroupTool {
public:
    virtual ~FGroupTool() = default;

    virtual void Init(const std::string& name, const platform::Ref<platform::Component>& temp) = 0;
    virtual void HandTool(int index, platform::Component& obj) = 0;
};

// A reusable list of items with the component `T`: copies of a template item in the scene, or objects of
// a resource from the object pool. Asked for a count, it shows that many and calls the render callback for
// each. It makes only the items it lacks, and hides the spare ones.
template <class T>
class FGroup : public UnitData, public UnitPool {
public:
    using CallEvent = platform::Delegate<int, T&>;

    FGroup() = default;
    FGroup(const FGroup&) = delete;
    FGroup& operator=(const FGroup&) = delete;
    ~FGroup() override { StopMaking(); }

    // Hides the template `obj`; without one, the items are objects of `resName` under `parent`. A `num`
    // other than 0 shows that many at once.
    void _Init(const std::string& resName, const platform::Ref<T>& obj,
               const platform::Ref<platform::SceneObject>& parent, CallEvent call,
               std::shared_ptr<FGroupTool> tool, int num) {
        mGroupConfig = {std::move(tool), obj, mGroupConfig.frameNum, resName, parent};
        mCallEvent = std::move(call);
        if (obj) obj->Object().SetActive(false);
        if (mGroupConfig.toolData) mGroupConfig.toolData->Init(resName, obj);
        if (num != 0) Refurbish(num);
    }
    void Init(const platform::Ref<T>& obj, CallEvent call, int num = 0) {
        _Init("", obj, {}, std::move(call), nullptr, num);
    }

    // Above 0, a refurbishing shows one item more than this at once, and then one a frame.
    void SetFrameNum(int frameNum) { mGroupConfig.frameNum = frameNum; }

    // A callback that is given replaces the earlier one.
    void Refurbish(int count, CallEvent CallBack = {}) {
        mMaxNum = std::max(count, 0);
        if (CallBack) mCallEvent = std::move(CallBack);
        CloneObjectList();
    }

    // Gives the items of a resource group back to the object pool; a template group keeps its own.
    void PushPool() override {
        if (mGroupConfig.tempT) return;
        StopMaking();
        mMaxNum = 0;
        for (const platform::Ref<T>& item : std::exchange(mBuffs, {})) {
            if (item) ZefraManager::DeletObject(UnitOf(*item));
        }
    }

    // The number asked for, even while some are still to be made.
    int Count() const { return mMaxNum; }
    platform::Ref<T> GetValue(int id) const {
        return id >= 0 && id < ExistingCount() ? mBuffs[id] : platform::Ref<T>();
    }
    platform::Ref<T> operator[](int id) const { return GetValue(id); }
    auto begin() const { return mBuffs.begin(); }
    auto end() const { return mBuffs.begin() + ExistingCount(); }

private:
    struct GroupConfig {
        std::shared_ptr<FGroupTool> toolData;
        platform::Ref<T> tempT;
        int frameNum = 0;
        std::string resName;
        platform::Ref<platform::SceneObject> parent;
    };

    int ExistingCount() const { return std::min(mMaxNum, static_cast<int>(mBuffs.size())); }

    // The one that the pool knows the object by.
    static platform::Ref<UnitObject> UnitOf(const platform::Component& item) {
        return item.GetComponent<UnitObject>();
    }

    void CloneObjectList() {
        StopMaking();
        if (mGroupConfig.frameNum <= 0) return _CloneObjectList();
        mTimer = std::make_shared<Timer_Coroutine>(_CloneObjectListAsync(), nullptr, mGroupConfig.tempT);
        TimerController::SetYieldTimer(mTimer);
    }

    void _CloneObjectList() {
        for (int i = 0; i < mMaxNum; ++i) {
            if (!_CloneOneObject(i)) break;
        }
        HideSpares();
    }

    // Never resumed after the group is gone, which stops its timer.
    platform::Routine _CloneObjectListAsync() {
        for (int i = 0; i < mMaxNum; ++i) {
            if (mGroupConfig.parent.IsStale() || !_CloneOneObject(i)) break;
            if (i >= mGroupConfig.frameNum) co_await platform::NextFrame();
        }
        HideSpares();
    }

    // False when the item cannot be made.
    bool _CloneOneObject(int i) {
        const platform::Ref<T> item = i < std::ssize(mBuffs) && mBuffs[i] ? mBuffs[i] : MakeItem();
        if (!item) return false;
        if (i >= std::ssize(mBuffs)) mBuffs.resize(i + 1);
        mBuffs[i] = item;

        item->Object().SetActive(true);
        if (mGroupConfig.toolData) mGroupConfig.toolData->HandTool(i, *item);
        mCallEvent(i, *item);
        return true;
    }

    platform::Ref<T> MakeItem() const {
        if (mGroupConfig.tempT) return ZefraManager::CloneObject<T>(mGroupConfig.tempT->Object());
        const platform::Ref<UnitObject> pooled =
            ZefraManager::PoolObject(mGroupConfig.resName, mGroupConfig.parent);
        return pooled ? ZefraManager::AddComponent<T>(pooled->Object()) : platform::Ref<T>();
    }

    void HideSpares() {
        for (int i = mMaxNum; i < std::ssize(mBuffs); ++i) {
            if (mBuffs[i]) mBuffs[i]->Object().SetActive(false);
        }
    }

    void StopMaking() {
        if (const auto timer = std::exchange(mTimer, nullptr)) timer->StopTimer();
    }

    std::shared_ptr<Timer_Coroutine> mTimer;
    // Every item made so far; those from `mMaxNum` on are spare.
    std::vector<platform::Ref<T>> mBuffs;
    CallEvent mCallEvent;
    int mMaxNum = 0;
    GroupConfig mGroupConfig;
};

}  // namespace Kesmer
