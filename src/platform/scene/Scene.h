#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

class Template;

// Lets whoever asked for a scene wait for it.
struct SceneLoad {
    bool IsDone = false;
};

// The one open scene: searches over all its objects, and switching to another scene.
class Scene {
public:
    static std::vector<Ref<SceneObject>> Roots();

    // The first active object of that name, in hierarchy order.
    static Ref<SceneObject> Find(std::string_view name);

    // The components on active objects, in hierarchy order.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : Roots()) {
            if (!root->ActiveSelf()) continue;
            for (Ref<T>& component : root->GetComponentsInChildren<T>())
                found.push_back(std::move(component));
        }
        return found;
    }
    template <class T>
    static Ref<T> FindFirst() {
        const std::vector<Ref<T>> found = FindAll<T>();
        return found.empty() ? Ref<T>() : found.front();
    }

    // Active or not.
    static int ObjectCount();

    // The name of the scene that was loaded last; empty before the first.
    static const std::string& ActiveName();

    // Reads "Scenes/<name>" now and switches to it as the next frame begins: every object that is not kept
    // across scenes is destroyed, and the children of the file's root come to the top of the scene. A name
    // with a folder is a whole resource path. Throws `ResourceError` for a missing or malformed scene.
    static std::shared_ptr<const SceneLoad> Load(std::string_view name);
    static std::shared_ptr<const SceneLoad> Load(std::shared_ptr<const Template> scene);
};

}  // namespace platform
