#pragma once

#include "Scripts/Config/Gen/Row.h"

namespace cfg::item {

enum class EType { Resource = 1, Coin, Souvenir, Treasure };

// A number of one item, in the reward lists of a stage.
struct ItemNum : Row<ItemNum, -1385440392> {
    int Id = 0;
    int Num = 0;

    static void Describe(platform::TypeBuilder<ItemNum>& type) {
        type.Field("id", &ItemNum::Id).Field("num", &ItemNum::Num);
    }

    ItemNum() = default;
    explicit ItemNum(const platform::Json& node) { ReadFields(node, *this); }
    static ItemNum DeserializeItemNum(const platform::Json& node) { return ItemNum(node); }
};

}  // namespace cfg::item
