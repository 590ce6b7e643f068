#pragma once

#include <concepts>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "FrameWork/Runtime/Singleton.h"
#include "FrameWork/Runtime/UI/BasePanel.h"
#include "FrameWork/Runtime/UI/UILayer.h"
#include "platform/core/routines/Routines.h"
#include "platform/core/routines/Task.h"

namespace Game {

// Opens, finds and closes the panels. A panel is asked for by its type and made from the template
// "UIPanel/<type name>"; it lies above the panels already open on its layer. Showing a type twice opens two.
class UIManager : public Singleton<UIManager> {
public:
    using UILayer = Game::UILayer;

    // The open panels of one layer, in the order of opening.
    class UIGroup {
    public:
        UILayer Layer = UILayer::Normal;
        std::vector<platform::Ref<BasePanel>> panelList;
        platform::Ref<platform::SceneObject> parent;

        // The sort order for the next panel.
        int GetSortLayer() const;
        void OpenPanel(BasePanel& panel);

        template <std::derived_from<BasePanel> T>
        platform::Ref<T> Get() const {
            for (const platform::Ref<BasePanel>& panel : panelList) {
                if (platform::Ref<T> match = panel.As<T>()) return match;
            }
            return {};
        }

        template <std::derived_from<BasePanel> T>
        void Close() {
            if (const platform::Ref<T> panel = Get<T>()) Close(*panel);
        }
        void Close(BasePanel& panel);
        void CloseAll();
    };

    // Builds the UI root and the three layers. To be awaited once, before any panel is shown.
    platform::Routine InitRoot();

    // The opened panel; empty when the template is missing or carries no panel.
    template <std::derived_from<BasePanel> T>
    platform::Task<platform::Ref<T>> Show(std::string panelPath = {}) {
        const platform::Ref<BasePanel> panel =
            co_await ShowPanel(platform::TypeOf<T>(), std::move(panelPath));
        if (panel && !panel.As<T>()) ThrowWrongType(*panel, platform::TypeOf<T>());
        co_return panel.As<T>();
    }

    // `Show` for a caller that does not wait.
    template <std::derived_from<BasePanel> T>
    void Open() {
        platform::Routines::Start(platform::Routines::ProgramOwner(), Show<T>());
    }

    // The same, and once the panel is open it is set up with `setUp` and the arguments, which are kept until
    // then: `Open(&SecondPanel::SetInfo, call, title, desc, true)`.
    template <std::derived_from<BasePanel> T, class... Params, class... Args>
    void Open(void (T::*setUp)(Params...), Args&&... args) {
        platform::Routines::Start(platform::Routines::ProgramOwner(),
                                  ShowAndSetUp<T, Params...>(setUp, std::forward<Args>(args)...));
    }

    // The first open `T`, from the lowest layer up.
    template <std::derived_from<BasePanel> T>
    platform::Ref<T> Get() const {
        for (const auto& [layer, group] : panelGroupDict) {
            if (platform::Ref<T> panel = group.template Get<T>()) return panel;
        }
        return {};
    }

    // Closes the first `T` of each layer.
    template <std::derived_from<BasePanel> T>
    void Close() {
        for (auto& [layer, group] : panelGroupDict) group.template Close<T>();
    }
    void Close(BasePanel& panel);
    void CloseAll();

private:
    template <std::derived_from<BasePanel> T, class... Params>
    platform::Routine ShowAndSetUp(void (T::*setUp)(Params...), std::decay_t<Params>... args) {
        const platform::Ref<T> panel = co_await Show<T>();
        ((*panel).*setUp)(std::move(args)...);
    }

    platform::Task<platform::Ref<BasePanel>> ShowPanel(const platform::TypeInfo& type, std::string panelPath);
    [[noreturn]] static void ThrowWrongType(const BasePanel& panel, const platform::TypeInfo& expected);

    std::map<UILayer, UIGroup> panelGroupDict;
};

}  // namespace Game
