/*
 * Records as text where a copy's transform differs from its template, and applies such records to
 * other objects. Each subclass registers its keys in `OnInit`, mostly through `RegisterVector`,
 * which builds a save and a load callback from a getter and a setter. `Serialize` runs the save
 * callbacks in the order of registration; `Deserialize` runs the load callbacks in the order of
 * the data. Both call `Init` first, so that the keys exist before they are looked up.
 */
#include "engine/runtime/items/ComponetElements.h"

#include <iterator>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "platform/core/text/Ascii.h"
#include "platform/core/text/NumberText.h"
#include "platform/ui/UiRect.h"

namespace Kesmer {

using namespace platform;

namespace {

// Vectors whose squared distance is below this count as equal.
constexpr float kSameVector = 1e-10f;

template <class Vector>
std::string WriteVector(Vector vector) {
    std::string text = NumberText::Write(vector[0]);
    for (int i = 1; i < Vector::length(); ++i) text += "," + NumberText::Write(vector[i]);
    return text;
}

// Every component needs its own number: for a vector of three, "1,2" fails at `i` = 2. The
// exception leaves before the setter is called, so the target keeps its old value for this key.
template <class Vector>
Vector ParseVector(const componetData& data) {
    Vector vector;
    const std::vector<std::string_view> parts = Split(data.value, ",");
    for (int i = 0; i < Vector::length(); ++i) {
        const auto number = i < std::ssize(parts) ? NumberText::ParseFloat(parts[i]) : std::nullopt;
        if (!number) throw std::runtime_error("数值无效:" + data.key + "=" + data.value);
        vector[i] = *number;
    }
    return vector;
}

// A `SceneObject` carries its own transform, while any other kind is a component that has to be
// found on the object.
template <class T>
T& TransformOf(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        T* component = object.FindComponent<T>();
        if (!component) throw std::runtime_error("没有组件:" + TypeOf<T>().FullName);
        return *component;
    }
}

}  // namespace

template <class T>
void ComponetElementsTemplate<T>::Init() {
    // The flag is set before `OnInit` runs, so the keys are registered once. This cannot move to
    // the constructor, where a virtual call would not reach the subclass.
    if (!std::exchange(mIsInit, true)) OnInit();
}

template <class T>
void ComponetElementsTemplate<T>::Deserialize(SceneObject& go, const std::vector<componetData>& datas) {
    Init();
    T& target = TransformOf<T>(go);
    // Values are applied one by one, so those before a faulty one stay applied when it throws.
    for (const componetData& data : datas) {
        const auto handler = mEventBacks.find(data.key);
        if (handler != mEventBacks.end()) handler->second.loadCallBack(target, data);
    }
}

template <class T>
std::vector<componetData> ComponetElementsTemplate<T>::Serialize(const T& original, const T& copy) {
    Init();
    std::vector<componetData> datas;
    for (const auto& [key, handler] : mEventBacks) {
        if (auto value = handler.saveCallBack(original, copy)) datas.push_back({key, std::move(*value)});
    }
    return datas;
}

// The vector type comes from the getter's result, so the same code serves vectors of different
// lengths.
template <class T>
template <class Getter, class Setter>
void ComponetElementsTemplate<T>::RegisterVector(const std::string& key, Getter get, Setter set) {
    using Vector = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    const auto save = [get](const T& original, const T& copy) -> std::optional<std::string> {
        const Vector change = std::invoke(get, copy) - std::invoke(get, original);
        // The limit is on the squared length, so it stands for a distance of 0.00001. A move of
        // 0.001 gives 0.000001 and is recorded; one of 0.000001 gives 1e-12 and is not. What is
        // recorded is the copy's full value, not the change.
        if (glm::dot(change, change) < kSameVector) return std::nullopt;
        return WriteVector(std::invoke(get, copy));
    };
    const auto load = [set](T& target, const componetData& data) {
        std::invoke(set, target, ParseVector<Vector>(data));
    };
    _RegionData(key, {save, load});
}

// The template's members are defined in this source file, so each kind of transform used elsewhere
// needs its instantiation here.
template class ComponetElementsTemplate<SceneObject>;
template class ComponetElementsTemplate<UiRect>;

void TransformElements::OnInit() {
    RegisterVector("pos", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    RegisterVector("angle", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles);
    RegisterVector("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

void RectElements::OnInit() {
    // This order is also the order in which `Serialize` writes the values, and so the one in which
    // they are applied again.
    RegisterVector("pos", &UiRect::AnchoredPosition3D, &UiRect::SetAnchoredPosition3D);
    RegisterVector("offsetMax", &UiRect::OffsetMax, &UiRect::SetOffsetMax);
    RegisterVector("offsetMin", &UiRect::OffsetMin, &UiRect::SetOffsetMin);
    RegisterVector("anchorMax", &UiRect::AnchorMax, &UiRect::SetAnchorMax);
    RegisterVector("anchorMin", &UiRect::AnchorMin, &UiRect::SetAnchorMin);
    RegisterVector("pivot", &UiRect::Pivot, &UiRect::SetPivot);
    // Rotation and scale belong to the object, not to the rectangle, so these accessors go through
    // `Object()`. The key is "angles" here but "angle" in `TransformElements`; data recorded for
    // one is skipped by the other.
    RegisterVector(
        "angles", [](const UiRect& rect) { return rect.Object().LocalEulerAngles(); },
        [](UiRect& rect, Vec3 degrees) { rect.Object().SetLocalEulerAngles(degrees); });
    RegisterVector(
        "scale", [](const UiRect& rect) { return rect.Object().LocalScale(); },
        [](UiRect& rect, Vec3 scale) { rect.Object().SetLocalScale(scale); });
}

}  // namespace Kesmer
