#pragma once

#include <string_view>
#include <utility>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/UI/FUniversalPanel.h"
#include "FrameWork/Runtime/UI/UILayer.h"
#include "platform/scene/Component.h"

namespace Game {

class XButton;

// The base of every panel: its layer and sort order, the hooks that `UIManager` calls, and the way to its
// named children.
class BasePanel : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<BasePanel>& type);

    int SortLayer = 0;
    Game::UILayer UILayer = Game::UILayer::Normal;

    // Called once, after the panel is sorted and before it counts as open. An override calls this first.
    virtual void OnInit();
    // Called just before the panel is removed.
    virtual void OnClose();
    virtual void OnSortChange() {}
    // Called when the panel's object is destroyed, for whatever reason.
    virtual void OnClear() {}

    // The object lasts to the end of the frame, so the caller may go on using the panel.
    void CloseSelf();
    void ChangeSort(int sortLayer);

    platform::Ref<platform::SceneObject> GetFObject(std::string_view name) { return _Fp->GetFObject(name); }
    template <class T>
    platform::Ref<T> GetFObject(std::string_view name) {
        return _Fp->GetFObject<T>(name);
    }

    // Listens until the panel is closed.
    template <IEvent T>
    void SubEvent(platform::Delegate<T> callBack) {
        _HasSubEvent = true;
        EventManger::Instance().Register<T>(Object(), std::move(callBack));
    }

protected:
    // Gives the button of that name its click handler.
    platform::Ref<XButton> BindButton(std::string_view name, platform::Delegate<> onClick);

    void OnDestroy() override { OnClear(); }

    platform::Ref<FUniversalPanel> _Fp;

private:
    bool _HasSubEvent = false;
};

}  // namespace Game
