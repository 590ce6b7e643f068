#pragma once

#include <string>
#include <vector>

#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/items/ComponetElements.h"
#include "engine/runtime/objects/UnitObject.h"

namespace Kesmer {

// A placeholder, the shell, where another template is to appear. On demand it makes a copy of that template
// as its child, the instance, and gives it the transform values and the data that were recorded for this
// spot. Those are applied when the instance is made, not when it is shown again.
class FCUniversalItem : public UnitObject {
public:
    static constexpr const char* UNIVERSALNAME = "FUniversalItem";

    // The values of one descendant.
    struct ComponetReflect {
        static void Describe(platform::TypeBuilder<ComponetReflect>& type);

        // From the shell down, so it begins with the instance's own name.
        std::string path;
        // "platform.SceneObject" or "platform.UiRect".
        std::string componetName;
        std::vector<componetData> datas;
    };

    struct UniversalItemConfig {
        static void Describe(platform::TypeBuilder<UniversalItemConfig>& type);

        std::vector<ComponetReflect> Config;
    };

    static void Describe(platform::TypeBuilder<FCUniversalItem>& type);
    static platform::Ref<FCUniversalItem> CreateUniversalItem(const std::string& typeKey,
                                                              platform::SceneObject& go);

    // Showing makes the instance if there is none: the copy's `T`, which is added if it has none.
    template <class T = UnitObject>
    void SetActive(bool isTrue) {
        if (isTrue && !mUnitObject) _createInstance<T>();
        if (mUnitObject) mUnitObject->Object().SetActive(isTrue);
    }

    // The instance, made and shown; nothing when there is no such template.
    template <class T>
    platform::Ref<T> GetInstance() {
        SetActive<T>(true);
        return mUnitObject.As<T>();
    }
    platform::Ref<UnitObject> instance() { return GetInstance<UnitObject>(); }

    // Drops the instance and the recorded transform values, if the template changes or `isMustDel` says so.
    template <class T>
    platform::Ref<T> ChangeItem(const std::string& typeKey, bool isCreate, bool isMustDel) {
        if (isMustDel || typeKey != nTypeKey) {
            Clear();
            nTypeKey = typeKey;
            mConfig = {};
        }
        return isCreate ? GetInstance<T>() : platform::Ref<T>();
    }

    // Destroys the shell and leaves the instance where it stands.
    void RemoveShell();
    // Destroys the instance.
    void Clear() override;
    // A record that cannot be applied is logged and passed over.
    void ComputerElements(const UniversalItemConfig& uic);

    // The name of the inner template.
    std::string nTypeKey;
    platform::Ref<UnitObject> mUnitObject;
    // Shows the instance before the shell's first frame.
    bool StartInit = false;
    bool StartConfig = false;
    UniversalItemConfig mConfig;
    bool StartDataConfig = false;
    // The instance's described fields, in the serializer's text format.
    std::string mDataConfig;

protected:
    void OnStart() override;

private:
    template <class T>
    void _createInstance() {
        const platform::Ref<platform::SceneObject> copy = ZefraManager::Create(nTypeKey, Object());
        if (copy) Adopt(*ZefraManager::AddComponent<T>(*copy));
    }
    void Adopt(UnitObject& made);
};

}  // namespace Kesmer
