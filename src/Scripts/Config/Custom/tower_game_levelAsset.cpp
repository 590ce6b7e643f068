/*
 * Decodes the layout text of the level rows in place, and adds the level's id to the error when a
 * text is malformed. The first bad row ends `Init`, so the rows after it stay undecoded.
 */
#include "Scripts/Config/Custom/tower_game_levelAsset.h"

#include <fmt/core.h>

#include "engine/serialize/SerializeError.h"
#include "engine/serialize/StringSerialize.h"

namespace cfg {

void tower_game_levelAsset::Init() {
    for (tower_game_levelProperty& row : Rows()) {
        try {
            row.datas = Kesmer::StringSerialize::Deserialize<platform::Array<tower_game_data>>(row.Datas);
        } catch (const Kesmer::SerializeError& error) {
            throw Kesmer::SerializeError(fmt::format("The layout of level {}: {}", row.Id, error.what()));
        }
    }
}

}  // namespace cfg
