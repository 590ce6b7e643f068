/*
 * Wraps each affected component of the tree in a tool that saves what it changes and can put it
 * back. `PlayDrak` and `PlayGray` choose a tag, `Init` gathers the tools for the type, and `Clear`
 * undoes the old effect before the new one is applied. That order matters, since a tool saves the
 * component's present state when an effect is applied.
 */
#include "engine/runtime/widgets/FCGreyItem.h"

#include <optional>
#include <utility>

#include "engine/runtime/core/FUniversalFunction.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Label.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr Color kGreyText{0.5f, 0.5f, 0.5f, 1};

// What sprites and UI graphics have in common: a tint to save, darken and restore.
template <class Target>
class TintGrey : public FCGreyItem::GreyTool {
public:
    explicit TintGrey(Target& target) : m_target(target) {}

    void Clear() override {
        if (!m_target || !mColor) return;
        m_target->Tint = *std::exchange(mColor, std::nullopt);
        RemoveMaterial(*m_target);
    }
    void Grey(const std::shared_ptr<Material>& mat) override {
        if (!m_target) return;
        // Saved before the material is applied, because a label's tint is overwritten there.
        mColor = m_target->Tint;
        ApplyMaterial(*m_target, mat);
    }
    void Dark(Color color) override {
        // With a tint of opacity 0.3 and a colour of opacity 1, the target gets the colour at 0.3,
        // and the whole old tint goes into `mColor`.
        if (m_target) mColor = std::exchange(m_target->Tint, color.WithAlpha(m_target->Tint.a));
    }

private:
    virtual void ApplyMaterial(Target& target, const std::shared_ptr<Material>& mat) const = 0;
    virtual void RemoveMaterial(Target& target) const = 0;

    Ref<Target> m_target;
    // Empty while there is nothing to undo, so that a tint given since the last effect is left alone.
    std::optional<Color> mColor;
};

class SpriteGrey : public TintGrey<SpriteRenderer> {
    using TintGrey::TintGrey;

    void ApplyMaterial(SpriteRenderer& sprite, const std::shared_ptr<Material>& mat) const override {
        sprite.SetMaterial(mat);
    }
    void RemoveMaterial(SpriteRenderer& sprite) const override {
        sprite.SetMaterial(Material::FromShader("Sprites/Default"));
    }
};

class UIGrey : public TintGrey<Graphic> {
    using TintGrey::TintGrey;

    void ApplyMaterial(Graphic& graphic, const std::shared_ptr<Material>& mat) const override {
        if (dynamic_cast<Label*>(&graphic)) {
            graphic.Tint = kGreyText;
        } else {
            graphic.CustomMaterial = mat;
        }
    }
    void RemoveMaterial(Graphic& graphic) const override { graphic.CustomMaterial = nullptr; }
};

class ButtonGrey : public FCGreyItem::GreyTool {
public:
    explicit ButtonGrey(Button& button) : mUIButton(button) {}

    void Clear() override {
        if (mUIButton && mInteractable) mUIButton->Interactable = *std::exchange(mInteractable, std::nullopt);
    }
    // Both effects only switch the button off. One that was off already saves false, and so stays
    // off after `Clear`.
    void Grey(const std::shared_ptr<Material>&) override { Dark({}); }
    void Dark(Color) override {
        if (mUIButton) mInteractable = std::exchange(mUIButton->Interactable, false);
    }

private:
    Ref<Button> mUIButton;
    std::optional<bool> mInteractable;
};

}  // namespace

template <class Tool, class Target>
void FCGreyItem::AddTools() {
    // Inactive children are included, so they are already changed when they are shown. Children
    // added later are missed until the tools are gathered again.
    for (const Ref<Target>& target : Object().GetComponentsInChildren<Target>(Inactive::Include)) {
        mToos.push_back(std::make_unique<Tool>(*target));
    }
}

void FCGreyItem::Init(GreyType type) {
    // An empty list does not count as done, so a tree without fitting components is searched again
    // on the next call.
    if (!mToos.empty() && type == mGreyType) return;
    // Undone before the tools go, as the saved states live in them.
    Clear();
    mToos.clear();
    mGreyType = type;
    if (FUniversalFunction::IsContainSameType(type, GreyType::GT_Sprite))
        return AddTools<SpriteGrey, SpriteRenderer>();
    AddTools<UIGrey, Graphic>();
    if (FUniversalFunction::IsContainSameType(type, GreyType::GT_ForbidButton))
        AddTools<ButtonGrey, Button>();
}

void FCGreyItem::PlayDrak(Color color, GreyType type) {
    PlayGray(kDarkened, type, nullptr, color);
}

void FCGreyItem::PlayGray(const std::shared_ptr<Material>& mat, GreyType type) {
    PlayGray(kGreyed, type, mat, Color());
}

void FCGreyItem::PlayGray(int tag, GreyType type, const std::shared_ptr<Material>& mat, Color color) {
    // Goes before the tag test: a new type resets `mTag` through `Clear`, so the same effect is
    // then applied to the new tools.
    Init(type);
    if (tag == mTag) return;
    Clear();
    if (mat) {
        SetGray(mat);
    } else {
        SetDrak(color);
    }
    // Set last, since `Clear` puts it back to `kUntouched`.
    mTag = tag;
}

void FCGreyItem::SetDrak(Color color) {
    for (const auto& tool : mToos) tool->Dark(color);
}

void FCGreyItem::SetGray(const std::shared_ptr<Material>& mat) {
    for (const auto& tool : mToos) tool->Grey(mat);
}

void FCGreyItem::Clear() {
    for (const auto& tool : mToos) tool->Clear();
    mTag = kUntouched;
}

}  // namespace Kesmer
