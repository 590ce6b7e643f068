#include "FrameWork/Runtime/UI/UIManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "FrameWork/Runtime/UI/UIRoot.h"
#include "platform/scene/resources/ResourceLibrary.h"
#include "platform/scene/resources/Template.h"

namespace Game {

using namespace platform;

namespace {

constexpr int kSortStep = 100;

int SortBase(UILayer layer) {
    if (layer == UILayer::Low) return -10000;
    // The High layer interleaves with Normal; a panel that must stay on top sets its canvas's sorting layer.
    return layer == UILayer::High ? 1 : 0;
}

}  // namespace

int UIManager::UIGroup::GetSortLayer() const {
    return static_cast<int>(panelList.size()) * kSortStep + SortBase(Layer);
}

void UIManager::UIGroup::OpenPanel(BasePanel& panel) {
    panel.OnInit();
    panelList.emplace_back(panel);
}

void UIManager::UIGroup::Close(BasePanel& panel) {
    if (std::ranges::find(panelList, &panel, &Ref<BasePanel>::Get) == panelList.end()) return;
    panel.OnClose();
    std::erase(panelList, Ref<BasePanel>(panel));
    panel.Object().Destroy();
}

void UIManager::UIGroup::CloseAll() {
    for (const Ref<BasePanel>& panel : std::vector(panelList)) {
        if (panel) Close(*panel);
    }
    panelList.clear();
}

Routine UIManager::InitRoot() {
    const std::shared_ptr<Template> root = co_await ResLoader::Load<Template>("UIRoot.prefab");
    if (!root) throw ResourceError("UIRoot: there is no such template");
    root->Instantiate();
    for (const UILayer layer : {UILayer::Low, UILayer::Normal, UILayer::High}) {
        panelGroupDict[layer] = {layer, {}, UIRoot::Instance()->GetLayerParent(layer)};
    }
}

void UIManager::Close(BasePanel& panel) {
    for (auto& [layer, group] : panelGroupDict) group.Close(panel);
}

void UIManager::CloseAll() {
    for (auto& [layer, group] : panelGroupDict) group.CloseAll();
}

Task<Ref<BasePanel>> UIManager::ShowPanel(const TypeInfo& type, std::string panelPath) {
    if (panelGroupDict.empty()) throw std::logic_error("A panel was shown before the UI root was built");
    if (panelPath.empty()) panelPath = fmt::format("UIPanel/{}.prefab", type.Name);
    const std::shared_ptr<Template> model = co_await ResLoader::Load<Template>(panelPath);
    if (!model) co_return nullptr;

    const Ref<SceneObject> object = model->Instantiate(panelGroupDict.at(UILayer::Normal).parent);
    const Ref<BasePanel> panel = object->GetComponent<BasePanel>();
    if (!panel) {
        object->Destroy();
        co_return nullptr;
    }
    UIGroup& group = panelGroupDict.at(panel->UILayer);
    object->SetParent(group.parent);
    panel->ChangeSort(group.GetSortLayer());
    group.OpenPanel(*panel);
    co_return panel;
}

void UIManager::ThrowWrongType(const BasePanel& panel, const TypeInfo& expected) {
    throw std::logic_error(
        fmt::format("The template holds a {}, not a {}", panel.Type().Name, expected.Name));
}

}  // namespace Game
