#pragma once

#include <map>
#include <memory>

#include "engine/runtime/atlas/AtlasContainer.h"
#include "engine/runtime/atlas/ISkinRender.h"
#include "platform/render/components/Camera.h"

namespace Kesmer {

class FCMainCanvas;

// Draws all the models that are shown in the UI with one camera into one texture. Each gets a rectangle of
// the texture and stands in the world at the centre of it. When they no longer fit they are repacked, and
// the texture doubles its width, up to 4096; it never shrinks.
class SkinCanvasControl {
public:
    // The render layer that the camera sees and the models are moved to.
    static constexpr const char* LAYER = "Effect";

    SkinCanvasControl(FCMainCanvas& canvas, int width, int height);
    SkinCanvasControl(const SkinCanvasControl&) = delete;
    SkinCanvasControl& operator=(const SkinCanvasControl&) = delete;

    // When there is no room, `isSort` tries a repack before the texture is widened.
    void Push(ISkinRender& render, bool isSort);
    void Pop(ISkinRender& render);
    bool SortExpand(bool isDevelop);

    const std::shared_ptr<platform::Texture>& Texture() const { return mRenderTexture; }
    platform::Rect AtlasToCameraRect(const platform::Rect& rect) const;
    platform::Rect GetUVRect(const platform::Rect& rect) const;
    platform::Vec2 UIToAtlasSize(platform::Vec2 uiSize) const;

    // The camera hangs under the canvas, which moves and scales with the screen; this puts it back.
    void PlaceCamera();
    void Draw() const { m_AtlasContainer.Draw(); }

private:
    platform::Rect ExpandCall(const platform::Rect& rect);
    void UpdateToNewBox(const AtlasContainer::Box& boxData, const AtlasContainer::Box& desBoxData);
    void ResetRender();

    // The texture in pixels, the camera's view in world units and the packer's map in its own.
    platform::Vec2 m_RenderSize;
    platform::Vec2 m_CameraSize;
    platform::Vec2 m_AtlasSize;
    AtlasContainer m_AtlasContainer;
    platform::Ref<platform::Camera> mSkinCamera;
    std::shared_ptr<platform::Texture> mRenderTexture;
    std::map<const ISkinRender*, AtlasContainer::Box> m_SkinRenders;
};

}  // namespace Kesmer
