#pragma once

#include <memory>
#include <utility>

#include "platform/core/types/Asset.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// An inert tree of objects to make copies from, read from an ".object.json" or a ".scene.json" file:
//
//     { "Name": "Dialog",                     the file's name when the root has none
//       "Include": "UIPanel/Common/Frame",    starts as a copy of that template; the rest overrides it
//       "Active": true, "Layer": "UI",        a layer is a name or a number; children inherit it
//       "Position": [0, 1, 0], "Rotation": [0, 90, 0], "Scale": 2,
//       "Components": {
//         "Image": { "Sprite": "UIPanel/Common/Paper", "Color": "#ffffffc0" },
//         "Button": { "Target": "Icon", "Enabled": false },
//         "BoxCollider#2": {} },              a second component of one type
//       "Children": [ { "Name": "F_Title", "Replaces": "Label" } ] }
//
// A child with the name of an included child, or that names one under "Replaces" (a path, or a name at any
// depth), changes that child instead of adding one; a component does likewise. An asset field is a resource
// path, or an object with the asset's fields. A reference field is a path from the component's object
// ("Icon", "../Bar/Fill", "."), or else the name of an object anywhere in the file. Comments are allowed.
class Template : public Asset {
public:
    explicit Template(std::unique_ptr<SceneObject> root) : m_root(std::move(root)) {}

    // The original: for looking at, not for changing.
    const SceneObject& Root() const { return *m_root; }

    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const {
        return m_root->Clone(std::move(parent));
    }

private:
    std::unique_ptr<SceneObject> m_root;
};

}  // namespace platform
