/*
 * Gives each render a box in a packed map and converts that box to a place in the world and a
 * piece of the shared texture. When Push finds no box, the container repacks, asking ExpandCall
 * for more width and telling UpdateToNewBox where boxes went, and Push tries again. m_SkinRenders
 * leads from a render to its box and the box's Value leads back, so the two must change together.
 */
#include "engine/runtime/atlas/SkinCanvasControl.h"

#include <any>

#include "engine/runtime/windows/FCMainCanvas.h"
#include "platform/core/Log.h"
#include "platform/render/assets/Texture.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr float kWidestTexture = 4096;
constexpr float kCameraDistance = 100;

// Scales about the origin, which fits because the camera's view starts at world (0, 0).
Rect Scaled(const Rect& rect, Vec2 factor) {
    return {rect.x * factor.x, rect.y * factor.y, rect.width * factor.x, rect.height * factor.y};
}

}  // namespace

// The camera size is worked out from m_RenderSize, which must therefore stay declared before it:
// 1024 by 512 pixels and an orthographic size of 5 give 10 * (1024, 512) / 512 = (20, 10) units.
SkinCanvasControl::SkinCanvasControl(FCMainCanvas& canvas, int width, int height)
    : m_RenderSize(width, height),
      m_CameraSize(2 * canvas.GetMianCamera()->OrthographicSize * m_RenderSize / m_RenderSize.y),
      m_AtlasSize(m_CameraSize),
      m_AtlasContainer(m_AtlasSize.x, m_AtlasSize.y),
      mSkinCamera(SceneObject::Create("SkinCamera", canvas.Object())->AddComponent<Camera>()) {
    const Camera& uiCamera = *canvas.GetMianCamera();
    mSkinCamera->Background = {0, 0, 0, 0};
    mSkinCamera->Orthographic = true;
    mSkinCamera->OrthographicSize = uiCamera.OrthographicSize;
    mSkinCamera->NearClip = uiCamera.NearClip;
    mSkinCamera->FarClip = uiCamera.FarClip;
    mSkinCamera->CullingMask = static_cast<int>(Layers::MaskOf(Layers::Find(LAYER).value()));
    // Drawn first, so that the UI shows this frame's picture.
    mSkinCamera->Depth = uiCamera.Depth - 1;
    mSkinCamera->Object().SetActive(false);

    m_AtlasContainer.ExpandCall = [this](const Rect& map) { return ExpandCall(map); };
    ResetRender();
}

void SkinCanvasControl::ResetRender() {
    const Vec2Int pixels = m_RenderSize;
    mRenderTexture = Texture::Create("SkinCanvas", pixels.x, pixels.y, TextureFormat::RenderTarget);
    mSkinCamera->TargetTexture = mRenderTexture;
    PlaceCamera();
}

void SkinCanvasControl::PlaceCamera() {
    // Half the view puts its lower left corner at world (0, 0): a view of (20, 10) places the
    // camera at (10, 5, -100).
    mSkinCamera->Object().SetPosition({m_CameraSize / 2.0f, -kCameraDistance});
}

void SkinCanvasControl::Push(ISkinRender& render, bool isSort) {
    if (m_SkinRenders.contains(&render)) return;

    const Vec2 size = UIToAtlasSize(render.ImageSize());
    // An image turned inside out can have no rectangle, however the texture grows.
    if (size.x < 0 || size.y < 0) return Log::Error("SkinCanvasControl 图片尺寸为负,无法显示");
    if (const AtlasContainer::Box box = m_AtlasContainer.Push(size.x, size.y)) {
        mSkinCamera->Object().SetActive(true);
        box->Value = &render;
        m_SkinRenders[&render] = box;
        return render.InitMode(AtlasToCameraRect(box->Rect), *this);
    }

    Log::Error(isSort ? "SkinCanvasControl 贴图已满,自动Sort" : "SkinCanvasControl 贴图已满,强制扩容");
    // The retry passes false, so if a plain repack did not make enough room, the next one enlarges
    // at once. The retries end when the box fits or a repack fails.
    const bool isRepacked = SortExpand(!isSort);
    if (isRepacked) Push(render, false);
    render.SortExpand(!isRepacked);
}

void SkinCanvasControl::Pop(ISkinRender& render) {
    const auto entry = m_SkinRenders.extract(&render);
    if (!entry) return;
    entry.mapped()->Value.reset();
    render.RemoveMode();
    m_AtlasContainer.RemoveBuff(entry.mapped());
    if (!m_SkinRenders.empty()) return;
    // Removing boxes one by one leaves the free space in pieces; with no render left, the map can
    // become whole again.
    m_AtlasContainer.Reset();
    mSkinCamera->Object().SetActive(false);
}

bool SkinCanvasControl::SortExpand(bool isDevelop) {
    return m_AtlasContainer.SortExpand([this](const auto& from, const auto& to) { UpdateToNewBox(from, to); },
                                       isDevelop);
}

void SkinCanvasControl::UpdateToNewBox(const AtlasContainer::Box& boxData,
                                       const AtlasContainer::Box& desBoxData) {
    if (!boxData->Value.has_value()) return;
    // The cast needs the exact pointer type that Push stored; a pointer to a derived class in
    // Value would make it throw.
    auto* render = std::any_cast<ISkinRender*>(boxData->Value);
    // After a failed repack the two are one box, which must go on knowing its render.
    if (boxData != desBoxData) boxData->Value.reset();

    const auto entry = m_SkinRenders.find(render);
    if (entry == m_SkinRenders.end()) return;
    entry->second = desBoxData;
    // A box that stayed put is reported as well, since ExpandCall may have replaced the texture
    // and widened the view before the repack failed.
    render->UpdateMode(AtlasToCameraRect(boxData->Rect), AtlasToCameraRect(desBoxData->Rect), *this);
}

Rect SkinCanvasControl::ExpandCall(const Rect& rect) {
    // The packer refuses a map that is smaller than its own.
    if (m_RenderSize.x >= kWidestTexture) return {};
    // The height and the orthographic size stay, so the scale does too: 1024 pixels over 20 units
    // become 2048 over 40.
    m_RenderSize.x *= 2;
    m_CameraSize.x *= 2;
    m_AtlasSize.x *= 2;
    ResetRender();
    return {rect.x, rect.y, m_AtlasSize.x, m_AtlasSize.y};
}

Rect SkinCanvasControl::AtlasToCameraRect(const Rect& rect) const {
    // The factor is 1 while both sizes start equal and double together.
    return Scaled(rect, m_CameraSize / m_AtlasSize);
}

Rect SkinCanvasControl::GetUVRect(const Rect& rect) const {
    // Takes world units: x 5 and width 5 give 0.25 each in a view 20 wide, but 0.125 in one 40
    // wide, so widening changes the UV even of a box that stays.
    return Scaled(rect, 1.0f / m_CameraSize);
}

Vec2 SkinCanvasControl::UIToAtlasSize(Vec2 uiSize) const {
    return FCMainCanvas::GetUISizeToWorld(uiSize) * m_AtlasSize / m_CameraSize;
}

}  // namespace Kesmer
