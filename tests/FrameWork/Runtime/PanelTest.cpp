/*
 * Checks opening, stacking and closing of panels, the screen adapters, the button's click
 * interval, and the loading of sprites and scenes. The Panels fixture builds the UI root first,
 * because panels are placed below its layers. Show starts a routine and hands back its result
 * directly, so a panel has to be ready without waiting for a frame.
 */
#include <stdexcept>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "FrameWork/Runtime/FrameworkTypes.h"
#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "FrameWork/Runtime/UI/SafeAreaAdapter.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "FrameWork/Runtime/UI/UIRoot.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/render/Screen.h"
#include "platform/render/assets/Sprite.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/resources/ResourceLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Image.h"
#include "support/RuntimeTest.h"

namespace Game {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

// Two related types, so that a search by base class can be told from one by exact type.
struct PlainPanel : BasePanel {};
struct DerivedPanel : PlainPanel {};

class Panels : public support::RuntimeTest {
protected:
    Panels() {
        RegisterFrameworkTypes();
        // Templates name their components by text, so these types must be registered before one is
        // loaded.
        TypeRegistry::Add<PlainPanel, DerivedPanel>();
        Routines::Start(Routines::ProgramOwner(), Ui().InitRoot());
    }

    static UIManager& Ui() { return UIManager::Instance(); }

    void WritePanel(const std::string& name, const std::string& type, const std::string& layer) {
        WriteResource(fmt::format("UIPanel/{}.object.json", name),
                      fmt::format(R"({{"Components": {{"UiRect": {{"Anchor": "Stretch"}}, "Canvas": {{}},
                                                       "{}": {{"UILayer": "{}"}}}}}})",
                                  type, layer));
    }

    template <class T = PlainPanel>
    static Ref<T> Show(const std::string& name) {
        Ref<T> shown;
        // The routine writes through a pointer to a local variable and must therefore finish
        // inside Start.
        Routines::Start(Routines::ProgramOwner(), ShowInto(name, &shown));
        return shown;
    }

private:
    template <class T>
    static Routine ShowInto(std::string name, Ref<T>* shown) {
        *shown = co_await Ui().Show<T>("UIPanel/" + name);
    }
};

TEST_F(Panels, EachLayerStacksByTheNumberOfItsOpenPanels) {
    for (const char* layer : {"Low", "Normal", "High"}) WritePanel(layer, "PlainPanel", layer);
    const auto first = Show("Normal");
    // An order is the layer's base plus 100 for each panel already open in it. The second Normal
    // panel gets 100, and the first High one its base of 1.
    const std::pair<std::string, int> openings[] = {
        {"Normal", 100}, {"High", 1}, {"Low", -10000}, {"Normal", 200}, {"High", 101}};
    for (const auto& [layer, order] : openings) {
        const auto panel = Show(layer);
        EXPECT_EQ(panel->GetComponent<Canvas>()->SortingOrder, order);
        EXPECT_EQ(panel->Object().LocalPosition().z, -10 * order);
        EXPECT_EQ(panel->Object().Parent()->Name(), layer);
    }
    first->CloseSelf();
    // Closing the first leaves two Normal panels, at 100 and 200. Two open panels give 200 again,
    // so the new one shares that number.
    EXPECT_EQ(Show("Normal")->SortLayer, 200) << "nothing is renumbered";
}

TEST_F(Panels, AreFoundAndClosedByTheirOwnOrABaseType) {
    WritePanel("DerivedPanel", "DerivedPanel", "Normal");
    // No name is given, so the template is found by the name of the type.
    Ui().Open<DerivedPanel>();
    const auto first = Ui().Get<PlainPanel>();
    const auto second = Show("DerivedPanel");

    // Closes the one opened first; the second stays and is found next.
    Ui().Close<PlainPanel>();
    EXPECT_EQ(Ui().Get<PlainPanel>(), second);
    EXPECT_TRUE(first) << "a closed panel lasts to the end of the frame";
    Step();
    EXPECT_FALSE(first);

    Ui().CloseAll();
    // Holds without a step: a closed panel is no longer found, even while its object still exists.
    EXPECT_FALSE(Ui().Get<BasePanel>());
}

TEST_F(Panels, AClosedPanelHearsNoMoreEventsEvenInThatFrame) {
    WritePanel("Plain", "PlainPanel", "Normal");
    const auto panel = Show("Plain");
    int heard = 0;
    panel->SubEvent<DayRefreshEvent>([&](DayRefreshEvent) { ++heard; });
    EventManger::Instance().Excute(DayRefreshEvent{});
    panel->CloseSelf();
    // No step lies between, so the silence comes from the closing and not from the object's
    // destruction.
    EventManger::Instance().Excute(DayRefreshEvent{});
    EXPECT_EQ(heard, 1);
}

TEST_F(Panels, ABadTemplateYieldsNoPanel) {
    WriteResource("UIPanel/Bare.object.json", "{}");
    EXPECT_FALSE(Show("Missing"));
    EXPECT_FALSE(Show("Bare"));
    // Whatever was created for the bare template goes at the end of the frame, so the layer is
    // counted after it.
    Step();
    EXPECT_EQ(UIRoot::Instance()->NormalLayer->ChildCount(), 0);

    WritePanel("Plain", "PlainPanel", "Normal");
    // The template loads, but its panel is of the base type and does not pass for the derived one.
    EXPECT_FALSE(Show<DerivedPanel>("Plain"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a DerivedPanel")));
}

TEST_F(Panels, TheScalerMatchesHeightUnlessTheScreenIsTwiceAsHighAsWide) {
    const auto scaler = UIRoot::Instance()->Object().GetComponentInChildren<CanvasScaler>();
    EXPECT_EQ(scaler->Match, 1);
    // 2400 / 1080 is about 2.2, which is above the limit of two.
    Screen::SetSize(1080, 2400);
    Step();
    EXPECT_EQ(scaler->Match, 0);
}

TEST_F(Panels, AButtonIgnoresClicksWithinItsInterval) {
    const auto button = SceneObject::Create("Button")->AddComponent<XButton>();
    Step(1, 1.0);
    // A click without a handler must not start the interval, or the one right after it would be
    // ignored.
    button->Clicked.Raise();
    int clicks = 0;
    button->ClickEvent = [&] { ++clicks; };
    // The waits add up. The click at 0.29 is ignored and the one at 0.31 counts, so an ignored
    // click does not start the interval again.
    for (const auto& [wait, expected] : {std::pair(0.0, 1), {0.29, 1}, {0.02, 2}, {0.1, 2}}) {
        Step(1, wait);
        button->Clicked.Raise();
        EXPECT_EQ(clicks, expected) << wait;
    }
}

TEST_F(Panels, TheSafeAreaMovesTheEdgeThatTheOrientationHides) {
    Screen::SetSize(1080, 2400);
    // Leaves 100 pixels hidden at the top. Portrait moves the top edge by 50, half of that; the
    // landscape cases move a side edge by the full 100.
    Screen::SetSafeArea({0, 0, 1080, 2300});
    const std::tuple<ScreenOrientation, Vec2, Vec2> cases[] = {
        {ScreenOrientation::Portrait, {0, 0}, {0, -50}},
        {ScreenOrientation::LandscapeLeft, {100, 0}, {0, 0}},
        {ScreenOrientation::LandscapeRight, {0, 0}, {-100, 0}},
        {ScreenOrientation::PortraitUpsideDown, {0, 0}, {0, 0}},
    };
    for (const auto& [orientation, min, max] : cases) {
        Screen::SetOrientation(orientation);
        // A fresh object for each case, so that no offset is carried over from the one before.
        const auto rect = SceneObject::Create("Safe")->AddComponent<UiRect>();
        rect->Object().AddComponent<SafeAreaAdapter>();
        Step();
        EXPECT_EQ(rect->OffsetMin(), min);
        EXPECT_EQ(rect->OffsetMax(), max);
    }
}

using Loading = support::RuntimeTest;

TEST_F(Loading, AMissingSpriteLeavesAnImageButClearsARenderer) {
    WriteResource("Icons/Coin.svg", R"(<svg width="8" height="8"></svg>)");
    const auto image = SceneObject::Create("Image")->AddComponent<Image>();
    const auto renderer = SceneObject::Create("Renderer")->AddComponent<SpriteRenderer>();
    ResLoader::SwitchSprite(image, "Icons/{0}.png", "Coin");
    // Cut at the first dot, this path becomes Icons/Coin and finds the same sprite.
    ResLoader::SwitchSprite(renderer, "Icons/Coin.old/Other.png");
    ASSERT_TRUE(renderer->Picture) << "a path is cut at its first dot";

    ResLoader::SwitchSprite(image, "Icons/None.png");
    ResLoader::SwitchSprite(renderer, "Icons/None.png");
    EXPECT_EQ(image->Picture->Name(), "Coin");
    EXPECT_FALSE(renderer->Picture);
    // Two failed switches to the same path leave one error.
    EXPECT_THAT(TakeErrors(), ElementsAre("Path is Not Exit: Icons/None.png"));
    // The name belongs to a picture, not to an object template.
    EXPECT_THROW(ResLoader::Create("Icons/Coin.png", nullptr), ResourceError);
}

TEST_F(Loading, ASceneIsSwitchedToOnTheNextFrame) {
    WriteResource("Scenes/Other.scene.json", R"({"Children": [{"Name": "Inside"}]})");
    Routines::Start(Routines::ProgramOwner(), ResLoader::LoadScene("Other.scene"));
    // Starting the routine does not replace the scene yet; the step does.
    EXPECT_FALSE(Scene::Find("Inside"));
    Step();
    EXPECT_TRUE(Scene::Find("Inside"));
}

}  // namespace
}  // namespace Game
