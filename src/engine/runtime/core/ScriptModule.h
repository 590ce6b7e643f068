#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types/TypeOf.h"

namespace Kesmer {

// The game's own classes, for files that name them. A class is known once it is in the `TypeRegistry` and
// described as deriving from the base that is asked for; any other name throws `std::runtime_error`.
class ScriptModule {
public:
    template <class Base>
    std::shared_ptr<Base> CreateInstance(const std::string& typeName) const {
        const platform::TypeInfo& type = GetType(typeName, platform::TypeOf<Base>());
        return AsBase<Base>(type, type.Create());
    }

    // Reads the serializer's text of a list of the named class.
    template <class Base>
    std::vector<std::shared_ptr<Base>> ReadList(const std::string& typeName, std::string_view text) const {
        const platform::TypeInfo& type = GetType(typeName, platform::TypeOf<Base>());
        std::vector<std::shared_ptr<Base>> list;
        for (const auto& element : ReadElements(type, text)) {
            if (element) list.push_back(AsBase<Base>(type, element));
        }
        return list;
    }

private:
    static const platform::TypeInfo& GetType(const std::string& name, const platform::TypeInfo& base);
    static std::vector<std::shared_ptr<void>> ReadElements(const platform::TypeInfo& type,
                                                           std::string_view text);

    template <class Base>
    static std::shared_ptr<Base> AsBase(const platform::TypeInfo& type,
                                        const std::shared_ptr<void>& instance) {
        return {instance, static_cast<Base*>(type.Cast(instance.get(), platform::TypeOf<Base>()))};
    }
};

}  // namespace Kesmer
