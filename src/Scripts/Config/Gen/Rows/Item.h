#pragma once

#include <string>

#include "Scripts/Config/Gen/Row.h"

namespace cfg {

// Something that a reward can hand out.
struct Item : Row<Item, 2289459> {
    int Id = 0;
    std::string Name;
    // A sprite under "Replace/Sprite/Item/".
    std::string IconRes;

    static void Describe(platform::TypeBuilder<Item>& type) {
        type.Field("id", &Item::Id).Field("name", &Item::Name).Field("iconRes", &Item::IconRes);
    }

    Item() = default;
    explicit Item(const platform::Json& node) { ReadFields(node, *this); }
    static Item DeserializeItem(const platform::Json& node) { return Item(node); }
};

}  // namespace cfg
