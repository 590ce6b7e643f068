#pragma once

#include <string_view>
#include <typeinfo>

#include "platform/core/types/TypeOf.h"

namespace platform {

// The types that can be made from their name: components and assets in resource files, and whatever else
// a file names. Each layer adds its own through one function that the program calls at start-up.
class TypeRegistry {
public:
    template <class... Types>
    static void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    static void Add(const TypeInfo& type);

    // By "Game.MainPanel" or "MainPanel"; of two types with one short name, the first added keeps it.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
};

}  // namespace platform
