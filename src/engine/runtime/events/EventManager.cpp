#include "engine/runtime/events/EventManager.h"

#include <utility>

namespace Kesmer {

EventManager::HandleEvent* EventManager::_GetHandle(const std::string& key) {
    const auto found = mImEvents.find(key);
    return found == mImEvents.end() ? nullptr : &found->second;
}

void EventManager::Send(const std::string& key, const Arguments& objs) {
    const HandleEvent* handle = _GetHandle(key);
    if (!handle) return;
    handle->mAnyEvents.Raise(objs);
    if (handle->mTActions) handle->mTActions->CallBack(objs);
}

void EventManager::AddEvent(const std::string& key, const EventGather& gather) {
    HandleEvent& handle = mImEvents[key];
    handle.mAnyEvents.Add(gather.mAnyEvents);
    if (gather.mGetEvent) handle.mGetEvent = gather.mGetEvent;
    if (!gather.mTActions) return;

    std::shared_ptr<ToolEvent>& head = mImEvents[gather.mTActions->GetName()].mTActions;
    if (head) {
        head->Add(gather.mTActions);
    } else {
        head = gather.mTActions;
    }
}

void EventManager::RemoveEvent(const std::string& key, EventGather& gather) {
    RemoveEvent(key, gather.mAnyEvents);
    RemoveEvent(gather.mTActions);
    if (std::exchange(gather.mGetEvent, nullptr)) RemoveGetEvent(key);
}

void EventManager::RemoveEvent(const std::string& key, const AnyCallEvent& call) {
    if (HandleEvent* handle = _GetHandle(key)) handle->mAnyEvents.Remove(call);
}

void EventManager::RemoveEvent(const std::shared_ptr<ToolEvent>& call) {
    const HandleEvent* handle = call ? _GetHandle(call->GetName()) : nullptr;
    if (handle && handle->mTActions) handle->mTActions->Remove(call);
}

void EventManager::RemoveGetEvent(const std::string& key) {
    if (HandleEvent* handle = _GetHandle(key)) handle->mGetEvent = nullptr;
}

}  // namespace Kesmer
