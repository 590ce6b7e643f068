#pragma once

#include <string>

#include "Scripts/Config/Gen/Row.h"

namespace cfg {

// One global parameter; `Config::Init` knows what each id means.
struct Global : Row<Global, 2135814083> {
    int Id = 0;
    std::string Value;

    static void Describe(platform::TypeBuilder<Global>& type) {
        type.Field("id", &Global::Id).Field("Value", &Global::Value);
    }

    Global() = default;
    explicit Global(const platform::Json& node) { ReadFields(node, *this); }
    static Global DeserializeGlobal(const platform::Json& node) { return Global(node); }
};

}  // namespace cfg
