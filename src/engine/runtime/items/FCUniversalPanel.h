#pragma once

#include <string>
#include <vector>

#include "engine/runtime/items/FCUniversalItem.h"
#include "engine/runtime/objects/UnitObject.h"
#include "platform/scene/NamedObjects.h"

namespace Kesmer {

// The lookup of a template's named objects, those that begin with "F_", and of the instances behind the
// universal items among them. The objects are collected when the template is loaded.
class FCUniversalPanel : public UnitObject, public platform::NamedObjects {
public:
    static void Describe(platform::TypeBuilder<FCUniversalPanel>& type) { DescribeIndex(type); }

    FCUniversalPanel() : NamedObjects(static_cast<Component&>(*this)) {}

    // The instance of the item `key`, made on first use and remembered. `isRemoveShell` destroys the item
    // and leaves the instance in its place.
    template <class T>
    platform::Ref<T> GetItem(const std::string& key, bool isRemoveShell = false) {
        return GetItem<T>(key, "", isRemoveShell);
    }

    // With a `bundleName`, the item makes a new instance from that template instead. Unless the shell is
    // removed, that one is not remembered, and the next call replaces it.
    template <class T>
    platform::Ref<T> GetItem(const std::string& key, const std::string& bundleName, bool isRemoveShell) {
        const std::string cacheKey = key + "_unitObject";
        if (const auto cached = mDicPools.find(cacheKey); cached != mDicPools.end())
            return cached->second.As<T>();

        const platform::Ref<FCUniversalItem> item = GetFObject<FCUniversalItem>(key);
        if (!item) return {};
        const platform::Ref<T> made =
            bundleName.empty() ? item->GetInstance<T>() : item->ChangeItem<T>(bundleName, true, true);
        if (isRemoveShell) {
            std::erase(mValue, &item->Object());
            item->RemoveShell();
        }
        if (isRemoveShell || bundleName.empty()) mDicPools[cacheKey] = made;
        return made;
    }

protected:
    void OnLoaded() override { CollectOnce(); }
};

}  // namespace Kesmer
