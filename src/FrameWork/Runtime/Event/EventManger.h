#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FrameWork/Runtime/Event/Events.h"
#include "FrameWork/Runtime/Singleton.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Game {

// The game's synchronous event bus, keyed by the type of the event record.
//
//     EventManger::Instance().Register<ShowTipEvent>(Object(), {this, &TipPanel::OnTip});
//     EventManger::Instance().Excute(ShowTipEvent{"..."});
//
// Listeners are called in the order of registration, each with its own copy of the record; one that is
// added during a dispatch is called in it, and one that is removed is not. What a listener throws
// reaches the sender.
class EventManger : public Singleton<EventManger> {
public:
    // Refused, with an error in the log, when an equal callback listens to `T` already.
    template <IEvent T>
    void Register(platform::Delegate<T> callBack) {
        Listeners& listeners = _EventDict[typeid(T)];
        if (Find(listeners, callBack)) return LogDuplicate("", typeid(T));
        listeners.Records.push_back(std::make_unique<TypedEventInfo<T>>(std::move(callBack)));
    }

    // A listener that is dropped for good by the first event that finds `go` destroyed or switched off.
    // Refused when `go` has one for `T` already.
    template <IEvent T>
    void Register(platform::SceneObject& go, platform::Delegate<T> callBack) {
        Bind(typeid(T), go, std::make_unique<SceneObjectEventInfo<T>>(go, std::move(callBack)));
    }

    template <IEvent T>
    void UnRegister(const platform::Delegate<T>& callBack) {
        const auto entry = _EventDict.find(typeid(T));
        if (entry == _EventDict.end()) return;
        if (EventInfo* record = Find(entry->second, callBack)) record->IsDropped = true;
        entry->second.Sweep();
    }

    // Removes the listeners bound to `go`, of every type.
    void UnRegister(const platform::SceneObject& go);

    template <IEvent T>
    void Excute(T e) {
        Dispatch(typeid(T), &e);
    }

    // The listeners held, of every type, those that wait to be dropped included.
    std::size_t ListenerCount() const;

private:
    struct EventInfo {
        virtual ~EventInfo() = default;
        virtual bool IsLive() const = 0;
        virtual bool IsBoundTo(const platform::SceneObject&) const { return false; }
        virtual bool IsOrphan() const { return false; }
        virtual void Call(const void* e) const = 0;

        bool IsDropped = false;
    };

    template <class T>
    struct TypedEventInfo : EventInfo {
        explicit TypedEventInfo(platform::Delegate<T> callBack) : CallBack(std::move(callBack)) {}
        bool IsLive() const override { return static_cast<bool>(CallBack); }
        void Call(const void* e) const override { CallBack(*static_cast<const T*>(e)); }

        platform::Delegate<T> CallBack;
    };

    template <class T>
    struct SceneObjectEventInfo : TypedEventInfo<T> {
        SceneObjectEventInfo(platform::SceneObject& go, platform::Delegate<T> callBack)
            : TypedEventInfo<T>(std::move(callBack)), GO(go) {}
        bool IsLive() const override { return GO && GO->ActiveSelf() && TypedEventInfo<T>::IsLive(); }
        bool IsBoundTo(const platform::SceneObject& go) const override { return GO.Get() == &go; }
        bool IsOrphan() const override { return !GO; }

        platform::Ref<platform::SceneObject> GO;
    };

    // Dropped records keep their place while a dispatch walks the list, so that it skips nobody.
    struct Listeners {
        std::vector<std::unique_ptr<EventInfo>> Records;
        std::size_t Walks = 0;

        void Sweep();
    };

    template <class T>
    static EventInfo* Find(const Listeners& listeners, const platform::Delegate<T>& callBack) {
        const auto found = std::ranges::find_if(listeners.Records, [&](const auto& record) {
            return !record->IsDropped && static_cast<const TypedEventInfo<T>&>(*record).CallBack == callBack;
        });
        return found == listeners.Records.end() ? nullptr : found->get();
    }

    void Bind(const std::type_info& type, const platform::SceneObject& go, std::unique_ptr<EventInfo> record);
    void Dispatch(const std::type_info& type, const void* e);
    static void LogDuplicate(const std::string& objectName, const std::type_info& type);

    std::unordered_map<std::type_index, Listeners> _EventDict;
};

}  // namespace Game
