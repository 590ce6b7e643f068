/*
 * Delivers each event by walking, in place, the list of records kept for its type. Removal takes
 * two steps: a record is first marked as dropped, and a sweep erases it once no walk of that list
 * is under way. Listeners may therefore register, unregister or send further events from inside a
 * call.
 */
#include "FrameWork/Runtime/Event/EventManger.h"

#include "FrameWork/Runtime/Log.h"
#include "platform/core/types/TypeOf.h"

namespace Game {

using namespace platform;

void EventManger::Listeners::Sweep() {
    // When an event is sent again from one of its own listeners, Walks goes 1, 2, 1, 0, and only
    // the last step erases.
    if (Walks == 0) std::erase_if(Records, [](const auto& record) { return record->IsDropped; });
}

void EventManger::UnRegister(const SceneObject& go) {
    for (auto& [type, listeners] : _EventDict) {
        for (const auto& record : listeners.Records) {
            if (record->IsBoundTo(go)) record->IsDropped = true;
        }
        listeners.Sweep();
    }
}

std::size_t EventManger::ListenerCount() const {
    std::size_t count = 0;
    for (const auto& [type, listeners] : _EventDict) count += listeners.Records.size();
    return count;
}

void EventManger::Bind(const std::type_info& type, const SceneObject& go, std::unique_ptr<EventInfo> record) {
    Listeners& listeners = _EventDict[type];
    auto& records = listeners.Records;
    // The listeners of destroyed objects would pile up for an event that is never sent.
    for (const auto& other : records) other->IsDropped = other->IsDropped || other->IsOrphan();
    listeners.Sweep();
    // Dropped records do not count, so an object that was unregistered during a walk can register
    // again at once, while its old record is still in the list.
    if (std::ranges::any_of(records,
                            [&](const auto& other) { return !other->IsDropped && other->IsBoundTo(go); })) {
        return LogDuplicate(go.Name(), type);
    }
    records.push_back(std::move(record));
}

void EventManger::Dispatch(const std::type_info& type, const void* e) {
    const auto entry = _EventDict.find(type);
    if (entry == _EventDict.end()) return;

    struct Walk {
        Listeners& List;
        // Also runs when a listener throws; a count left raised would block every later sweep of
        // this list.
        ~Walk() {
            --List.Walks;
            List.Sweep();
        }
    } walk{entry->second};
    ++walk.List.Walks;

    // By index, since a listener may register others.
    for (std::size_t i = 0; i < walk.List.Records.size(); ++i) {
        // The vector may reallocate during the call, but the record is held by pointer and stays
        // where it is.
        EventInfo& record = *walk.List.Records[i];
        if (!record.IsDropped && record.IsLive()) {
            record.Call(e);
        } else {
            record.IsDropped = true;
        }
    }
}

void EventManger::LogDuplicate(const std::string& objectName, const std::type_info& type) {
    Log::Error(objectName + "重复添加事件" + NameOf(type));
}

}  // namespace Game
