/*
 * Delivers events by string key through a map of handles that `AddEvent` fills. Plain callbacks
 * and the answering listener live under the caller's key, but a tool event lives under its own
 * `GetName()`, so one gather can touch two entries. Removal empties an entry without erasing it,
 * so pointers from `_GetHandle` stay valid as long as the manager lives.
 */
#include "engine/runtime/events/EventManager.h"

#include <utility>

namespace Kesmer {

void EventManager::HandleEvent::AnyCallBack(const Arguments& objs) const {
    mAnyEvents.Raise(objs);
    if (mTActions) mTActions->CallBack(objs);
}

void EventManager::HandleEvent::RemoveActionEvent(const std::shared_ptr<ToolEvent>& call) const {
    if (mTActions) mTActions->Remove(call);
}

EventManager::HandleEvent* EventManager::_GetHandle(const std::string& key) {
    const auto found = mImEvents.find(key);
    return found == mImEvents.end() ? nullptr : &found->second;
}

void EventManager::Send(const std::string& key, const Arguments& objs) {
    if (const HandleEvent* handle = _GetHandle(key)) handle->AnyCallBack(objs);
}

void EventManager::AddEvent(const std::string& key, const EventGather& gather) {
    HandleEvent& handle = mImEvents[key];
    handle.mAnyEvents.Add(gather.mAnyEvents);
    // A new answering listener replaces the earlier one; a gather without one leaves it in place.
    if (gather.mGetEvent) handle.mGetEvent = gather.mGetEvent;
    if (!gather.mTActions) return;

    // This may insert a second entry. `handle` stays valid, because a `std::map` does not move its
    // elements.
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
    // The gather gives up its listener here, so removing the same gather twice does not clear the
    // key's answering listener a second time.
    if (std::exchange(gather.mGetEvent, nullptr)) RemoveGetEvent(key);
}

void EventManager::RemoveEvent(const std::string& key, const AnyCallEvent& call) {
    if (HandleEvent* handle = _GetHandle(key)) handle->RemoveAnyEvent(call);
}

void EventManager::RemoveEvent(const std::shared_ptr<ToolEvent>& call) {
    if (!call) return;
    if (const HandleEvent* handle = _GetHandle(call->GetName())) handle->RemoveActionEvent(call);
}

void EventManager::RemoveGetEvent(const std::string& key) {
    if (HandleEvent* handle = _GetHandle(key)) handle->RemoveGetEvent();
}

}  // namespace Kesmer
