/*
 * Checks how a panel finds children by name prefix and how a list shows items from a template or
 * from existing children. PanelOf writes the template anew and creates a panel from it, so a test
 * states its whole hierarchy in one JSON string.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "FrameWork/Runtime/FrameworkTypes.h"
#include "FrameWork/Runtime/Pool.h"
#include "FrameWork/Runtime/Reddot/XRed.h"
#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "FrameWork/Runtime/UI/FUniversalPanel.h"
#include "FrameWork/Runtime/UI/XGroup.h"
#include "support/RuntimeTest.h"

namespace Game {
namespace {

using platform::Ref;
using testing::ElementsAre;
using testing::MatchesRegex;

class NamedChildren : public support::RuntimeTest {
protected:
    NamedChildren() { RegisterFrameworkTypes(); }

    Ref<FUniversalPanel> PanelOf(const std::string& children) {
        // Stored as an object file but asked for with a prefab ending; the loader has to match the
        // two.
        WriteResource("Panel.object.json",
                      R"({"Components": {"FUniversalPanel": {}}, "Children": )" + children + "}");
        return ResLoader::Create<FUniversalPanel>("Panel.prefab");
    }
};

TEST_F(NamedChildren, CollectsKeyedNamesAtAnyDepthAndRenamesDuplicates) {
    const auto panel = PanelOf(R"([{"Name": "F_"}, {"Name": "XF_A"}, {"Name": "F_Btn"},
                                   {"Name": "Off", "Active": false, "Children": [{"Name": "F_Btn"}, {"Name": "F_Deep"}]}])");
    // The second F_Btn lies under an inactive object, so the search must reach there too. The
    // plain name stays with the one directly below the panel.
    EXPECT_THAT(TakeErrors(), ElementsAre(MatchesRegex("有重名物体:F_Btn@[0-9]{5}")));
    EXPECT_EQ(panel->mValue.size(), 3u);
    EXPECT_EQ(panel->GetFObject("F_Btn")->Parent(), &panel->Object());
    EXPECT_TRUE(panel->IsHave("F_Deep"));
}

TEST_F(NamedChildren, WhatIsMissingIsReportedOnceAndMadeUp) {
    const auto panel = PanelOf("[]");
    const auto badge = panel->GetFObject<XRed>("F_Lost");
    EXPECT_EQ(panel->GetFObject<XRed>("F_Lost"), badge);
    EXPECT_EQ(panel->GetFObject("F_Lost"), &badge->Object());
    EXPECT_EQ(badge->Object().LocalPosition().x, 99999);
    EXPECT_FALSE(panel->GetFObject<Pool>("F_Lost")) << "only the first type asked for is added";
    // Read after all the calls above: one error for the object and one for its component, with
    // none added by the repeats or by the request for Pool.
    EXPECT_THAT(TakeErrors(), ElementsAre("没有找到物体F_Lost", "没有在F_Lost物体上找到相应脚本:Game.XRed"));
}

TEST_F(NamedChildren, AListReusesItsClonesEachWithItsOwnChildren) {
    const auto panel = PanelOf(R"([{"Name": "F_Item", "Components": {"FUniversalPanel": {"mKey": "S_"}},
                                    "Children": [{"Name": "S_Label"}]}])");
    std::vector<int> rendered;
    XGroup<FUniversalPanel> list;
    const auto render = [&](int index, FUniversalPanel& item) {
        // A clone that still pointed at the template's children would fail here.
        EXPECT_EQ(item.GetFObject("S_Label")->Parent(), &item.Object());
        rendered.push_back(index);
    };
    list.Init(panel->GetFObject<FUniversalPanel>("F_Item"), render, 3);
    list.Refresh(1);
    list.Refresh(2);

    // Three from Init, then one, then two.
    EXPECT_THAT(rendered, ElementsAre(0, 1, 2, 0, 0, 1));
    std::vector<bool> shown;
    for (const auto& child : panel->Object().Children()) shown.push_back(child->ActiveSelf());
    // The first child is the template, which stays hidden. Three clones follow, and the last is
    // switched off rather than destroyed.
    EXPECT_THAT(shown, ElementsAre(false, true, true, false));
    EXPECT_THROW(list.Item(3), std::out_of_range);
}

TEST_F(NamedChildren, AListStopsRenderingForAPanelThatIsGone) {
    const auto panel = PanelOf(R"([{"Name": "F_Item", "Components": {"FUniversalPanel": {"mKey": "S_"}}}])");
    const auto owner = ResLoader::Create<FUniversalPanel>("Panel.prefab");
    int rendered = 0;
    XGroup<FUniversalPanel> list;
    // The callback is tied to the owner panel, while the items belong to the other one and outlive
    // it.
    list.Init(panel->GetFObject<FUniversalPanel>("F_Item"),
              {owner.Get(), [&](int, FUniversalPanel&) { ++rendered; }}, 1);
    owner->Object().Destroy();
    list.Refresh(2);
    // One from Init and two from this refresh, as a destroyed object lasts until the frame ends.
    EXPECT_EQ(rendered, 3) << "until the end of the frame";

    Step();
    list.Refresh(3);
    EXPECT_EQ(rendered, 3);
    // The items are still counted and switched on; just the callback is left out.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Item(2)->Object().ActiveSelf());
}

TEST_F(NamedChildren, AListOfAdoptedItemsCannotGrow) {
    const auto panel = PanelOf(R"([{"Name": "A", "Components": {"XRed": {}}},
                                   {"Name": "B", "Components": {"XRed": {}}, "Active": false}])");
    XGroup<XRed> list;
    list.Init(panel->Object(), true);
    // This Init was given a parent and no item to clone. The inactive B is not counted, and the
    // failed call leaves the count at 1.
    EXPECT_THROW(list.Refresh(2), std::logic_error);
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace Game
