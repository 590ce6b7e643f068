/*
 * Checks how items are made from template objects and handed out: by a shell that creates its
 * instance on demand, by a panel that finds shells by name, and by a group that fills a list. The
 * fixture writes the templates as JSON resources; the tests build objects from them, step frames
 * where work is deferred, and read the resulting scene state and the logged errors. Two further
 * subjects are the greying and darkening of a card, which has to be undone exactly, and the timed
 * reports of a held button.
 */
#include <gmock/gmock.h>

#include "engine/runtime/items/FCUniversalPanel.h"
#include "engine/runtime/items/FGroup.h"
#include "engine/runtime/widgets/FCGreyItem.h"
#include "engine/runtime/widgets/FPressBt.h"
#include "platform/core/text/NumberText.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Button.h"
#include "support/UiDriver.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace Kesmer;
using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

// The smallest component a template can carry. Its described field shows whether recorded data
// reached the component, since 1 is the default and the shell test records 5.
struct Badge : UnitObject {
    static void Describe(TypeBuilder<Badge>& type) { type.Field("Rank", &Badge::Rank); }

    int Rank = 1;
};

class Items : public support::EngineTest {
protected:
    // The type has to be registered before a template that names it is created. Badge sits at
    // 9,9,9 so that its own position can be told from one given to the instance, and Medal carries
    // no Badge at all.
    Items() {
        TypeRegistry::Add<Badge>();
        WriteResource("Badge.object.json",
                      R"({"Position": [9, 9, 9], "Components": {"Badge": {}}, "Children": [
            {"Name": "Star"}, {"Name": "Frame", "Components": {"UiRect": {}}}]})");
        WriteResource("Medal.object.json", "{}");
    }

    // The fixed name Outer also turns up in the expected error texts.
    Ref<SceneObject> Make(const std::string& json) {
        WriteResource("Outer.object.json", json);
        return ZefraManager::Create("Outer");
    }
};

TEST_F(Items, AShellMakesItsInstanceOnDemandWithTheRecordedValues) {
    // The entries fail in three ways: a path that does not exist, an unknown component name, and a
    // scale whose second number cannot be parsed. The unknown data key next to pos raises no error
    // and does not keep pos from being applied.
    const Ref<FCUniversalItem> shell = Make(R"({"Components": {"FCUniversalItem": {
        "nTypeKey": "Badge", "StartConfig": true, "StartDataConfig": true, "mDataConfig": "{ Rank = 5 }",
        "mConfig": {"Config": [
            {"path": "Badge/Gone", "componetName": "platform.SceneObject"},
            {"path": "Badge/Star", "componetName": "Other"},
            {"path": "Badge/Star", "componetName": "platform.SceneObject", "datas": [{"key": "scale", "value": "2,x"}]},
            {"path": "Badge/Star", "componetName": "platform.SceneObject",
             "datas": [{"key": "unknown"}, {"key": "pos", "value": "1,2.5,-3"}]},
            {"path": "Badge/Frame", "componetName": "platform.UiRect", "datas": [{"key": "offsetMax", "value": "40,30"}]}
        ]}}}})")
                                           ->GetComponent<FCUniversalItem>();
    // Nothing is made while nobody asks: the inactive shell still has no child after a frame.
    shell->SetActive(false);
    Step();
    EXPECT_EQ(shell->Object().ChildCount(), 0);

    // The second round makes a new instance while the first is still to be destroyed.
    for (int round = 0; round < 2; ++round) {
        // In the first round there is nothing to clear yet, so an empty shell is covered too.
        shell->Clear();
        const Ref<Badge> badge = shell->GetInstance<Badge>();
        EXPECT_EQ(badge->Rank, 5);
        // The instance sits at the shell's origin, not at the 9,9,9 of its template.
        EXPECT_EQ(badge->Object().LocalPosition(), Vec3(0));
        EXPECT_EQ(badge->Object().Find("Star")->LocalPosition(), Vec3(1, 2.5f, -3));
        EXPECT_EQ(badge->Object().Find("Frame")->GetComponent<UiRect>()->Size(), Vec2(40, 30));
        // The same three errors come back in each round, so the records are applied afresh to each
        // new instance, and a failing entry does not stop the later ones.
        EXPECT_THAT(TakeErrors(), ElementsAre("FUniversalItem:Outer_Badge/Gone丢失了", HasSubstr("Other"),
                                              HasSubstr("2,x")));
    }

    const Ref<UnitObject> kept = shell->instance();
    // The same template with a last argument of false keeps the present instance; with true a new
    // one replaces it. The new Star stands at 0 because the recorded pos is not applied to it, and
    // the old instance is gone after the next frame.
    EXPECT_EQ(shell->ChangeItem<UnitObject>("Badge", true, false), kept);
    EXPECT_EQ(shell->ChangeItem<Badge>("Badge", true, true)->Object().Find("Star")->LocalPosition(), Vec3(0));
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(Items, RecordedValuesAreOnlyTheChangedOnesAndApplyAgain) {
    // The two rects start alike, so the differences that Serialize finds come from the two setters
    // below.
    const Ref<UiRect> original = Spawn<UiRect>();
    const Ref<UiRect> changed = Spawn<UiRect>();
    changed->SetPivot({0.25f, 1});
    changed->Object().SetLocalScale({2, 2, 1});
    RectElements handler;
    const std::vector<componetData> datas = handler.Serialize(*original, *changed);
    EXPECT_THAT(datas,
                ElementsAre(testing::FieldsAre("pivot", "0.25,1"), testing::FieldsAre("scale", "2,2,1")));
    // Once the differences are written onto the original, the rects compare equal and a second
    // pass records nothing.
    handler.Deserialize(original->Object(), datas);
    EXPECT_TRUE(handler.Serialize(*original, *changed).empty());
}

TEST_F(Items, APanelRemembersAnInstanceUnlessItWasMadeFromAnotherTemplate) {
    const Ref<FCUniversalPanel> panel = Make(R"({"Components": {"FCUniversalPanel": {}}, "Children": [
        {"Name": "F_Left", "Position": [4, 0, 0], "Components": {"FCUniversalItem": {"nTypeKey": "Badge"}}},
        {"Name": "F_Right", "Components": {"FCUniversalItem": {"nTypeKey": "Badge", "StartInit": true}}}]})")
                                            ->GetComponent<FCUniversalPanel>();
    // With true the instance takes the place of its shell: F_Left is gone a frame later and the
    // badge stands at the shell's 4,0,0. The panel has to remember the instance itself, because
    // the next call can no longer find the shell by name.
    const Ref<Badge> left = panel->GetItem<Badge>("F_Left", true);
    Step();
    EXPECT_FALSE(panel->Object().Find("F_Left"));
    EXPECT_EQ(left->Object().LocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(panel->GetItem<Badge>("F_Left", true), left);

    // StartInit made this instance without a request.
    EXPECT_TRUE(panel->Object().Find("F_Right/Badge"));
    // Medal's template has no Badge, yet a Badge comes back on the Medal object. It was not made
    // from the shell's own template, so it is not remembered and the same call makes another one.
    const Ref<Badge> medal = panel->GetItem<Badge>("F_Right", "Medal", false);
    EXPECT_EQ(medal->Object().Name(), "Medal");
    EXPECT_NE(panel->GetItem<Badge>("F_Right", "Medal", false), medal);
}

class Groups : public Items {
protected:
    // One character for each child of the list: '+' when it is shown.
    std::string Shown() const {
        std::string shown;
        for (const auto& child : List->Children()) shown += child->ActiveSelf() ? '+' : '-';
        return shown;
    }

    // The groups parent their items to this list. Render appends the index of each call, so
    // Rendered shows both order and repetition.
    Ref<SceneObject> List = SceneObject::Create("List");
    std::string Rendered;
    FGroup<Badge>::CallEvent Render = [this](int index, Badge&) { Rendered += std::to_string(index); };
};

TEST_F(Groups, ATemplateGroupReusesItsItemsAndHidesTheSpareOnes) {
    FGroup<Badge> group;
    // The template is itself a child of the list and is hidden by Init, which gives the leading
    // '-' in the results below.
    group.Init(ZefraManager::Create("Badge", List)->GetComponent<Badge>(), Render);
    EXPECT_EQ(Shown(), "-");
    // Each refresh renders the items it shows: 012 for three, 0 for one, then 012 again makes
    // 0120012. Spare items are hidden and kept, so the list stays at four children, and PushPool
    // leaves the items of this group where they are.
    group.Refurbish(3);
    group.Refurbish(1);
    group.PushPool();
    EXPECT_EQ(Shown(), "-+--");
    // Just index 0 is in use now; an index past the count or below zero tests false.
    EXPECT_FALSE(group[1] || group[-1]);
    group.Refurbish(3);
    EXPECT_EQ(Shown(), "-+++");
    EXPECT_EQ(Rendered, "0120012");
}

TEST_F(Groups, MakingIsSpreadOverFramesAndEndsWhenTheItemsAreGivenBack) {
    FGroup<Badge> group;
    group.SetFrameNum(2);
    // Count reports the full 6 at once, while iteration covers just the 3 items made so far. One
    // more frame brings the rendering up to index 3.
    group._Init("Badge", {}, List, Render, nullptr, 6);
    EXPECT_EQ(group.Count(), 6);
    EXPECT_EQ(std::distance(group.begin(), group.end()), 3);
    Step();
    EXPECT_EQ(Rendered, "0123");

    const Ref<Badge> first = group[0];
    // Giving the items back must also cancel the making that is still pending, or the three frames
    // would put new children into the list. The pool then hands the first item out again.
    group.PushPool();
    Step(3);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ZefraManager::PoolObject<Badge>("Badge"), first);

    auto shortLived = std::make_unique<FGroup<Badge>>();
    shortLived->SetFrameNum(1);
    shortLived->_Init("Badge", {}, List, nullptr, nullptr, 6);
    // Destroying the group without PushPool ends the making as well, but the two items made by
    // then, out of 6, stay in the list.
    shortLived.reset();
    Step(3);
    EXPECT_EQ(Shown(), "++");
}

TEST_F(Items, GreyingAndDarkeningAreUndoneExactly) {
    using enum FCGreyItem::GreyType;
    // The card mixes parts that are treated differently: a half transparent image, a button, a
    // label on an inactive object and a sprite.
    const Ref<SceneObject> card =
        Make(R"({"Components": {"FCGreyItem": {}, "Image": {"Color": "#ff000080"}, "Button": {}},
        "Children": [{"Name": "Title", "Active": false, "Components": {"Label": {}}},
                     {"Name": "Glow", "Components": {"SpriteRenderer": {}}}]})");
    const Ref<FCGreyItem> grey = card->GetComponent<FCGreyItem>();
    const Ref<Graphic> image = card->GetComponent<Graphic>();
    const Ref<Graphic> title = card->Find("Title")->GetComponent<Graphic>();
    const Ref<Button> button = card->GetComponent<Button>();
    // Taken before the first effect, as the value that undoing has to reach.
    const Color red = image->Tint;
    const auto material = Material::FromShader("Sprites/Grey");

    grey->PlayDrak({0.2f, 0.2f, 0.2f, 1});
    // A second darkening while the first is on changes nothing: the tint stays at 0.2 instead of
    // going to 0. The image keeps its own alpha rather than the 1 of the given colour.
    grey->PlayDrak({0, 0, 0, 1});
    EXPECT_EQ(image->Tint, (Color{0.2f, 0.2f, 0.2f, red.a}));
    EXPECT_TRUE(button->Interactable);

    // Greying first undoes the darkening, so the tint is red again. The image gets the material,
    // while the label gets a tint of 0.5 and no material, even though its object is inactive. The
    // flag is what disables the button.
    grey->PlayGray(material, GT_ForbidButton);
    EXPECT_EQ(image->Tint, red);
    EXPECT_EQ(image->CustomMaterial, material);
    EXPECT_EQ(title->Tint, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(title->CustomMaterial || button->Interactable);

    // Other flags undo what the former ones did: the button works again and the image loses the
    // material, which now goes to the sprite.
    grey->PlayGray(material, GT_Sprite);
    EXPECT_TRUE(button->Interactable && !image->CustomMaterial);
    const Ref<SpriteRenderer> glow = card->Find("Glow")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(glow->SharedMaterial(), material);
    grey->Clear();
    EXPECT_EQ(glow->SharedMaterial()->Saturation, 1);
}

TEST_F(Items, WhatIsChangedBetweenTwoEffectsSurvivesTheSecond) {
    const Ref<SceneObject> card = Make(R"({"Components": {"FCGreyItem": {}, "Image": {}, "Button": {}}})");
    // One component runs both effects, so a state remembered from the first and written back by
    // the second would overwrite the gold tint and the disabled button set in between.
    const auto darkenAndRestore = [grey = card->GetComponent<FCGreyItem>()] {
        grey->PlayDrak({0, 0, 0, 1}, FCGreyItem::GreyType::GT_ForbidButton);
        grey->Clear();
    };
    constexpr Color kGold{1, 0.8f, 0, 1};
    darkenAndRestore();
    card->GetComponent<Graphic>()->Tint = kGold;
    card->GetComponent<Button>()->Interactable = false;
    darkenAndRestore();
    EXPECT_EQ(card->GetComponent<Graphic>()->Tint, kGold);
    EXPECT_FALSE(card->GetComponent<Button>()->Interactable);
}

TEST_F(Items, AHoldIsReportedAfterItsDelayAndWhenItEnds) {
    const Ref<FPressBt> press = Make(R"({"Components": {"Canvas": {}}, "Children": [
        {"Name": "Hold", "Components": {"UiRect": {"Size": [100, 100]}, "FPressBt": {}}}]})")
                                    ->GetComponentInChildren<FPressBt>();
    std::string reports;
    // A report made during the hold ends in a blank and the final one in '!', so "0.5 2.0!" reads
    // as held at half a second and ended at two.
    press->CallAction = [&](double seconds, bool isHeld) {
        reports += NumberText::WriteFixed(seconds, 1) + (isHeld ? " " : "!");
    };
    const Vec2 centre = support::ScreenCenterOf("Hold");
    // A hold lasts the given seconds plus 0.1, with the callback run in between while the pointer
    // is still down. The second that follows the release would expose a late report, and the
    // exchange empties the text for the next hold.
    const auto hold = [&](
                          double seconds, const std::function<void()>& meanwhile = [] {}) {
        Input::PressPointer(centre);
        StepSeconds(seconds, 0.005);
        meanwhile();
        StepSeconds(0.1, 0.005);
        Input::ReleasePointer(centre);
        StepSeconds(1, 0.005);
        return std::exchange(reports, {});
    };

    // Without a cycle there is one report at the delay and one at the end, 1.9 + 0.1 = 2.0. A hold
    // of 0.3 ends before the delay, so just the end is reported and IsSend is false.
    press->SetCycle(false, 0.5f);
    EXPECT_EQ(hold(1.9), "0.5 2.0!");
    EXPECT_TRUE(press->IsSend);
    EXPECT_EQ(hold(0.2), "0.3!");
    EXPECT_FALSE(press->IsSend);

    // With a cycle the report repeats at each multiple of 0.5 until the end at 1.7.
    press->SetCycle(true, 0.5f);
    EXPECT_EQ(hold(1.6), "0.5 1.0 1.5 1.7!");
    // Moving off the button or disabling it ends the hold at 0.7, and the later release adds
    // nothing.
    EXPECT_EQ(hold(0.7, [] { Input::MovePointer({0, 0}); }), "0.5 0.7!");
    EXPECT_EQ(hold(0.7, [&] { press->SetEnabled(false); }), "0.5 0.7!");
    press->SetEnabled(true);
    // This silences the button altogether, the report of the end included.
    press->SetIsPress(false);
    EXPECT_EQ(hold(1), "");
}

}  // namespace
