/*
 * Tells the current runtime which types can be looked up and how resource files become assets.
 * Types go to the TypeRegistry in groups, loaders are chosen by file extension, and the pointer
 * service is started last. It has to run before the first template is loaded, as Run in main.cpp
 * does.
 */
#include "platform/Platform.h"

#include <memory>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Grid.h"
#include "platform/render/assets/Material.h"
#include "platform/render/assets/Mesh.h"
#include "platform/render/assets/Sprite.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/components/TrailRenderer.h"
#include "platform/scene/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/PopIn.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/widgets/ScrollList.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/TextInput.h"
#include "platform/ui/widgets/Toggle.h"

namespace platform {

namespace {

// Returning the base type gives every instance the same signature, so each can stand in a loader
// entry. T must be constructible from the bytes alone: the file is taken by value and its bytes
// are moved out, not copied.
template <class T>
std::shared_ptr<Asset> FromBytes(ResourceFile file) {
    return std::make_shared<T>(std::move(file.Bytes));
}

}  // namespace

void RegisterPlatform() {
    // A new component must be added to one of these lists. Sprite and AudioClip are not in them,
    // as they come from the loaders below.
    TypeRegistry::Add<AnimationClip, Animator, AnimatorController, SkinnedMesh, SkinnedMeshRenderer>();
    TypeRegistry::Add<AudioSource, AssetBundleManifest, BoxCollider, BoxCollider2D, Grid>();
    TypeRegistry::Add<Camera, Material, Mesh, MeshRenderer, ParticleEmitter, SpriteRenderer, TrailRenderer>();
    TypeRegistry::Add<UiRect, Canvas, CanvasScaler, CanvasGroup, RowLayout, ColumnLayout, GridLayout>();
    TypeRegistry::Add<Image, RawImage, Label, Button, Toggle, Slider, TextInput, ScrollList, PopIn>();

    // Both picture formats end in the same class, and the extension is not handed on, so Sprite
    // has only the bytes to tell them apart.
    Resources::AddLoader({".svg", &FromBytes<Sprite>});
    Resources::AddLoader({".png", &FromBytes<Sprite>});
    Resources::AddLoader({".ogg", &FromBytes<AudioClip>});

    // The other services join the frame when their first component is enabled; no component starts this one.
    PointerRouter::Get();
}

}  // namespace platform
