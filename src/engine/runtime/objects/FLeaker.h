#pragma once

#include <memory>
#include <string>

#include "engine/runtime/core/UnitData.h"

namespace platform {
class Component;
class Texture;
}  // namespace platform

namespace Kesmer {

// The tag that leak tracking puts on an object. It holds a tiny texture whose name tells the object, the
// scene and a running number; such a texture that no living object's tag holds has leaked.
class FLeaker : public UnitData {
public:
    static constexpr const char* LEAKER_HEAD = "_LEAKER_";

    static std::shared_ptr<FLeaker> Create(const platform::Component& cls);
    static std::shared_ptr<FLeaker> _Create(const std::string& clsName);

    // One line for each tag that has outlived its object; empty when there is none.
    static std::string Report();

    std::string name;
    std::string sceneName;
    std::string texName;

private:
    std::shared_ptr<platform::Texture> mTex;
};

}  // namespace Kesmer
