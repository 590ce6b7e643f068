#include "platform/Platform.h"

#include <memory>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Grid.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Ui.h"

namespace platform {

void RegisterPlatform() {
    TypeRegistry::Add<AnimationClip, Animator, AnimatorController, SkinnedMesh, SkinnedMeshRenderer>();
    TypeRegistry::Add<BoxCollider, BoxCollider2D, Grid>();
    TypeRegistry::Add<AssetBundleManifest>();
    Rendering::Register();
    RegisterUi();
    TypeRegistry::Add<AudioSource>();
    Resources::AddLoader(
        {".ogg", [](ResourceFile file) { return std::make_shared<AudioClip>(std::move(file.Bytes)); }});
}

}  // namespace platform
