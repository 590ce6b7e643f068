#include <fmt/format.h>

#include "FrameWork/Runtime/Log.h"
#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "platform/core/routines/Routines.h"
#include "platform/render/assets/Sprite.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/ui/widgets/Image.h"

namespace Game {

using namespace platform;

namespace {

Routine LoadInto(Ref<SpriteRenderer> render, std::string path) {
    const std::shared_ptr<Sprite> sprite = co_await ResLoader::LoadSprite(std::move(path));
    if (render) render->Picture = sprite;
}

Routine LoadInto(Ref<Image> image, std::string path) {
    const std::shared_ptr<Sprite> sprite = co_await ResLoader::LoadSprite(path);
    if (!sprite) {
        Log::Error("Path is Not Exit: " + path);
    } else if (image) {
        image->Picture = sprite;
    }
}

}  // namespace

Task<std::shared_ptr<Sprite>> ResLoader::LoadSprite(std::string path) {
    return Load<Sprite>(std::move(path));
}

void ResLoader::SwitchSprite(const Ref<SpriteRenderer>& render, std::string path) {
    Routines::Start(Routines::ProgramOwner(), LoadInto(render, std::move(path)));
}

void ResLoader::SwitchSprite(const Ref<Image>& image, std::string path) {
    Routines::Start(Routines::ProgramOwner(), LoadInto(image, std::move(path)));
}

void ResLoader::SwitchSprite(const Ref<Image>& image, std::string_view path, std::string_view resName) {
    SwitchSprite(image, fmt::format(fmt::runtime(path), resName));
}

}  // namespace Game
