#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Game {

// A list view. It clones a template item as often as needed, shows the first `Count` clones and hands each
// of those to a render callback. Surplus items are hidden and kept for the next longer list. A callback bound
// to a component, as `{this, &Panel::RenderItem}`, ends with it.
template <class T>
class XGroup {
public:
    using Render = platform::Delegate<int, T&>;

    // Hides the template, which stays in the scene as the model of every clone.
    void Init(platform::Ref<T> obj, Render renderCallBack, int cout) {
        _Origial = std::move(obj);
        _RenderItem = std::move(renderCallBack);
        _List.clear();
        _Origial->Object().SetActive(false);
        m_count = cout;
        Refresh(cout);
    }

    // Adopts the active `T`s at and under `parent`. Without a template such a list cannot grow.
    void Init(const platform::Ref<platform::SceneObject>& parent, bool refresh) {
        _List = parent->GetComponentsInChildren<T>();
        m_count = static_cast<int>(_List.size());
        if (refresh) Refresh(m_count);
    }

    // An empty callback keeps the one before.
    void Refresh(int count, Render renderCallBack = {}) {
        if (renderCallBack) _RenderItem = std::move(renderCallBack);
        for (int i = 0; i < count || i < static_cast<int>(_List.size()); ++i) {
            if (i == static_cast<int>(_List.size())) _List.push_back(Create());
            T& item = *_List[i];
            item.Object().SetActive(i < count);
            if (i < count && _RenderItem) _RenderItem(i, item);
        }
        m_count = count;
    }

    // A clone beside the template, switched off like it. Throws `std::logic_error` without a template.
    platform::Ref<T> Create() const {
        if (!_Origial) throw std::logic_error("T obj is null");
        const platform::SceneObject& model = _Origial->Object();
        return model.Clone(model.Parent())->template GetComponent<T>();
    }

    void SetRender(Render renderCallBack) { _RenderItem = std::move(renderCallBack); }

    platform::Ref<T> Item(int index) const { return _List.at(index); }
    platform::Ref<T> operator[](int index) const { return Item(index); }

    int Count() const { return m_count; }
    // Only stores the number.
    void SetCount(int count) { m_count = count; }

private:
    platform::Ref<T> _Origial;
    std::vector<platform::Ref<T>> _List;
    Render _RenderItem;
    int m_count = 0;
};

}  // namespace Game
