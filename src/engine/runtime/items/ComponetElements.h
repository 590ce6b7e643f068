#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/scene/SceneObject.h"

namespace platform {
class UiRect;
}

namespace Kesmer {

// One recorded value: numbers joined by commas.
struct componetData {
    static void Describe(platform::TypeBuilder<componetData>& type) {
        type.Field("key", &componetData::key).Field("value", &componetData::value);
    }

    std::string key;
    std::string value;
};

// Applies recorded values to one kind of transform.
class ComponetElements {
public:
    virtual ~ComponetElements() = default;

    // Unknown keys are skipped. Throws `std::runtime_error` for a value that is not its numbers, and for an
    // object without this kind of transform.
    virtual void Deserialize(platform::SceneObject& go, const std::vector<componetData>& datas) = 0;
};

// The handler for the kind `T`, with a way to record and a way to apply each of its keys.
template <class T>
class ComponetElementsTemplate : public ComponetElements {
public:
    void Deserialize(platform::SceneObject& go, const std::vector<componetData>& datas) override;
    // For authoring: the values in which the copy differs from its template.
    std::vector<componetData> Serialize(const T& original, const T& copy);

protected:
    struct EventBack {
        // Gives nothing when the two are equal.
        std::function<std::optional<std::string>(const T& original, const T& copy)> saveCallBack;
        std::function<void(T& target, const componetData& data)> loadCallBack;
    };

    // Registers the keys, on first use.
    virtual void OnInit() {}
    void _RegionData(const std::string& key, EventBack callBacks) { mEventBacks[key] = std::move(callBacks); }
    template <class Getter, class Setter>
    void RegisterVector(const std::string& key, Getter get, Setter set);

private:
    void Init();

    bool mIsInit = false;
    tsl::ordered_map<std::string, EventBack> mEventBacks;
};

// "pos", "angle" and "scale" of any object.
class TransformElements : public ComponetElementsTemplate<platform::SceneObject> {
protected:
    void OnInit() override;
};

// "pos", "offsetMax", "offsetMin", "anchorMax", "anchorMin", "pivot", "angles" and "scale" of a UI object.
class RectElements : public ComponetElementsTemplate<platform::UiRect> {
protected:
    void OnInit() override;
};

}  // namespace Kesmer
