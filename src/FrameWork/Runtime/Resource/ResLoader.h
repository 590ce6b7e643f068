#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "FrameWork/Runtime/Resource/IResLoadHelper.h"
#include "platform/core/Ref.h"
#include "platform/core/routines/Task.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace Game {

// The one door through which the game loads resources by path. A load gives null for a resource that is
// missing or of another type, and throws `platform::ResourceError` for a malformed one.
class ResLoader {
public:
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Helper().LoadAsset(path));
    }

    template <class T>
    static platform::Task<std::shared_ptr<T>> Load(std::string path) {
        const std::shared_ptr<platform::Asset> asset = co_await Helper().Load(std::move(path));
        co_return std::dynamic_pointer_cast<T>(asset);
    }

    static platform::Task<std::shared_ptr<platform::Sprite>> LoadSprite(std::string path);
    static platform::Task<std::string> LoadScene(std::string path);

    // A copy of the template, under `parent` or at the top of the scene. Throws when there is no template.
    static platform::Ref<platform::SceneObject> Create(const std::string& path,
                                                       platform::Ref<platform::SceneObject> parent);
    // The `T` of a copy at the top of the scene. Throws when the template has none.
    template <class T>
    static platform::Ref<T> Create(const std::string& path) {
        const platform::SceneObject& model = RootOf(path);
        if (!model.FindComponent<T>()) ThrowMissing(path);
        return model.Clone()->GetComponent<T>();
    }

    // These start the load and return. A missing sprite clears a renderer; an image keeps the one it has,
    // with an error in the log.
    static void SwitchSprite(const platform::Ref<platform::SpriteRenderer>& render, std::string path);
    static void SwitchSprite(const platform::Ref<platform::Image>& image, std::string path);
    // `path` holds "{0}" where the name goes.
    static void SwitchSprite(const platform::Ref<platform::Image>& image, std::string_view path,
                             std::string_view resName);

private:
    static IResLoadHelper& Helper();
    static const platform::SceneObject& RootOf(const std::string& path);
    [[noreturn]] static void ThrowMissing(const std::string& path);
};

}  // namespace Game
