#pragma once

#include "engine/runtime/atlas/ISkinRender.h"
#include "engine/runtime/objects/UnitObject.h"
#include "platform/ui/widgets/RawImage.h"

namespace Kesmer {

// Shows a model in a raw image while it is enabled. The model keeps the offset from the image's centre that
// it was authored with, but is moved away to where the atlas's camera sees it.
class FCSkinCanvasRender : public UnitObject, public ISkinRender {
public:
    static void Describe(platform::TypeBuilder<FCSkinCanvasRender>& type);

    // Shows another pair; the earlier model goes back to where it stood.
    void SetInfo(platform::Ref<platform::SceneObject> mode, platform::Ref<platform::RawImage> raw);

    // Measures the model's offset, once for each pair; runs before the first frame.
    void Init();
    // Moves the model to its offset from this world point.
    void ComputerPosition(platform::Vec3 positon);
    void UpdateMode();

    platform::Vec2 ImageSize() const override;
    void InitMode(const platform::Rect& box, const SkinCanvasControl& control) override;
    void UpdateMode(const platform::Rect& box, const platform::Rect& desBox,
                    const SkinCanvasControl& control) override;
    void RemoveMode() override;
    void SortExpand(bool isError) override;

    platform::Ref<platform::SceneObject> Mode;
    platform::Ref<platform::RawImage> Raw;
    // Puts the model back in its place every frame, for one that hangs under something that moves.
    bool mIsStatic = false;

protected:
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void UpdateType(bool isInit, const platform::Rect& box, const SkinCanvasControl& control);

    platform::Vec3 mOffset;
    // The model's place in the world; before `Init`, the centre of its rectangle.
    platform::Vec3 mPosition;
    // Where the model was authored. A clone takes these two over, since it is made with the model moved.
    platform::Vec3 mLocalPosition;
    bool mIsClone = false;
    bool mIsInit = false;
    bool mIsShow = false;
};

}  // namespace Kesmer
