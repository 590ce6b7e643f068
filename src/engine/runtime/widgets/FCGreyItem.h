#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/objects/UnitObject.h"
#include "platform/render/assets/Material.h"

namespace Kesmer {

// Greys or darkens its whole tree, and restores it. The tree is looked at once for each `GreyType`.
class FCGreyItem : public UnitObject {
public:
    enum class GreyType {
        // Works on the UI graphics.
        GT_None = 0,
        // Works on the sprite renderers instead.
        GT_Sprite = 16,
        // Also makes the buttons among the UI graphics not interactable.
        GT_ForbidButton = 32,
    };

    // Changes and restores one component.
    class GreyTool {
    public:
        virtual ~GreyTool() = default;

        virtual void Clear() = 0;
        virtual void Grey(const std::shared_ptr<platform::Material>& mat) = 0;
        virtual void Dark(platform::Color color) = 0;
    };

    void Init(GreyType type);

    // Darkens to the colour, keeping each opacity. To change the colour, `Clear` first.
    void PlayDrak(platform::Color color, GreyType type = GreyType::GT_None);
    // Gives pictures the material, such as "Sprites/Grey", and turns texts mid-grey.
    void PlayGray(const std::shared_ptr<platform::Material>& mat, GreyType type = GreyType::GT_None);
    // Greys with a material and darkens without one, unless the effect with this tag is already applied.
    void PlayGray(int tag, GreyType type, const std::shared_ptr<platform::Material>& mat,
                  platform::Color color);

    void SetDrak(platform::Color color);
    void SetGray(const std::shared_ptr<platform::Material>& mat);
    void Clear() override;

private:
    static constexpr int kUntouched = 0;
    static constexpr int kDarkened = 1;
    static constexpr int kGreyed = 2;

    template <class Tool, class Target>
    void AddTools();

    std::vector<std::unique_ptr<GreyTool>> mToos;
    int mTag = kUntouched;
    GreyType mGreyType = GreyType::GT_None;
};

}  // namespace Kesmer
