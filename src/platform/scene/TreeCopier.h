#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

// Copies a tree of objects with the described fields of their components. The copy stands outside the
// scene. It shares the original's assets, and its references into the tree lead into the copy.
class TreeCopier {
public:
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

private:
    std::unique_ptr<SceneObject> CopyObject(const SceneObject& original);
    void CopyComponent(const Component& original, SceneObject& owner);
    // Cuts the ties that a value copied by assignment still has to the original.
    void Separate(const TypeInfo& type, void* value) const;

    std::unordered_map<const Tracked*, Tracked*> m_copyOf;
    std::vector<Component*> m_components;
};

}  // namespace platform
