/*
 * Checks how JSON object files become scene objects: including and overriding another file,
 * cloning a tree, and what bad files or names lead to. The fixture registers its types and writes
 * Red and Frame before each test, because the JSON refers to types and resources by name. Tests
 * add files with WriteResource and load them by name without the extension. Instantiate gives a
 * separate object to work on, while Root shows the loaded template itself.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/types/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "platform/scene/resources/TextAsset.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

struct Paint : Asset {
    Color Tint;
    static void Describe(TypeBuilder<Paint>& type) { type.Field("Tint", &Paint::Tint); }
};

// The fields cover the kinds of value a template has to fill: a number, an asset, a reference to a
// component and a list of references to objects.
struct Widget : Component {
    int Size = 1;
    std::shared_ptr<Paint> Coat;
    Ref<Widget> Partner;
    std::vector<Ref<SceneObject>> Pieces;

    static void Describe(TypeBuilder<Widget>& type) {
        type.Field("Size", &Widget::Size)
            .Field("Coat", &Widget::Coat)
            .Field("Partner", &Widget::Partner)
            .Field("Pieces", &Widget::Pieces);
    }
};

// Adds no fields, yet Frame sets Size on it and points a Ref<Widget> at it, so inherited fields
// and derived types have to work.
struct FancyWidget : Widget {};

class TemplateTest : public support::RuntimeTest {
protected:
    TemplateTest() {
        TypeRegistry::Add<Paint, Widget, FancyWidget>();
        WriteResource("Red.asset.json", R"({"Type": "Paint", "Tint": "#ff0000"})");
        // Coat names a resource, Partner names a child that holds the component, and "." in Pieces
        // means the object itself.
        WriteResource("Frame.object.json", R"({
            "Components": {"Widget": {"Size": 2, "Coat": "Red", "Partner": "Label", "Pieces": ["."]}},
            "Children": [{"Name": "Label", "Position": [1, 2], "Components": {"FancyWidget": {"Size": 7}}}]})");
    }
};

TEST_F(TemplateTest, AnIncludeIsOverriddenPieceByPieceAndStaysAsItWas) {
    // Widget alters the included component, while Widget#2 adds a second one with its Coat written
    // inline. Title takes the place of Label but gives neither Position nor Size, so both must
    // still come from Frame.
    WriteResource("Dialog.object.json", R"({"Include": "Frame", "Layer": "UI",
        "Components": {"Widget": {"Size": 3}, "Widget#2": {"Enabled": false, "Coat": {"Tint": [0, 1, 0]}}},
        "Children": [{"Name": "Title", "Replaces": "Label", "Scale": 2}, {"Name": "Extra", "Active": false}]})");

    const Ref<SceneObject> dialog = Resources::Require<Template>("Dialog")->Instantiate();

    const auto widgets = dialog->GetComponents<Widget>();
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[0]->Size, 3);
    // Compares pointers: the coat is the one shared Red asset, not an equal copy.
    EXPECT_EQ(widgets[0]->Coat, Resources::Load<Paint>("Red"));
    EXPECT_EQ(widgets[0]->Partner->Size, 7);
    EXPECT_EQ(dialog->Find("Title"), &widgets[0]->Partner->Object());
    EXPECT_EQ(dialog->Find("Title")->Position(), Vec3(1, 2, 0));
    EXPECT_FALSE(widgets[1]->IsRunning());
    EXPECT_EQ(widgets[1]->Coat->Tint, (Color{0, 1, 0, 1}));
    // The file gives no Name, so the root is called after its resource. Extra gives no Layer and
    // gets UI from its parent.
    EXPECT_EQ(dialog->Name(), "Dialog");
    EXPECT_EQ(dialog->Find("Extra")->Layer(), Layers::kUi);

    const SceneObject& frame = Resources::Require<Template>("Frame")->Root();
    EXPECT_EQ(frame.GetComponent<Widget>()->Size, 2);
    EXPECT_FALSE(frame.GetComponent<Widget>()->IsRunning());
}

TEST_F(TemplateTest, ACloneRedirectsReferencesIntoItsTreeAndKeepsOthers) {
    const Ref<SceneObject> original = Resources::Require<Template>("Frame")->Instantiate();
    const Ref<SceneObject> outside = SceneObject::Create("Outside");
    original->GetComponent<Widget>()->Pieces.push_back(outside);

    // Pieces now holds the original and outside. The original lies in the cloned tree, so its
    // entry must become copy; outside does not, so it stays as it is.
    const Ref<SceneObject> copy = original->Clone(outside);

    EXPECT_THAT(copy->GetComponent<Widget>()->Pieces, testing::ElementsAre(copy, outside));
    EXPECT_EQ(copy->GetComponent<Widget>()->Partner, copy->Find("Label")->GetComponent<Widget>());
}

TEST_F(TemplateTest, AMalformedFileNamesItselfAndTheField) {
    // Each pair is a file and the start of its message. A path uses a child's name where there is
    // one, as in "A.Components", and otherwise its index, as in "Children[0]".
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Children": [{"Name": "A", "Components": {"Widget": {"Size": "big"}}}]})",
         "A.Components.Widget.Size: expected an integer"},
        {R"({"Components": {"Widget": {"Sise": 1}}})", "Components.Widget.Sise: Widget has no such field"},
        {R"({"Components": {"Gadget": {}}})", "Components.Gadget: there is no such component"},
        {R"({"Components": {"Widget": {"Partner": "Nobody"}}})",
         "Components.Widget.Partner: there is no object"},
        {R"({"Components": {"Widget": {"Coat": "Frame"}}})",
         "Components.Widget.Coat: the resource is not a Paint"},
        {R"({"Children": [{"Include": "Gone"}]})", "Children[0].Include: there is no resource \"Gone\""},
        {R"({"Include": "Loop"})", "Include: Loop.object.json: Include: a cycle: Bad -> Loop -> Bad"},
        {R"({"Colour": 1})", "Colour: an object has no such member"},
        {R"({"Name": )", "[json.exception.parse_error"},
    };
    // Written before the cases because one of them includes it, which closes the circle Bad, Loop,
    // Bad.
    WriteResource("Loop.object.json", R"({"Include": "Bad"})");
    for (const auto& [text, message] : cases) {
        // The same name is reused, so every load has to read the new text and not repeat an
        // earlier outcome.
        WriteResource("Bad.object.json", text);
        EXPECT_THAT(
            [] { Resources::Load<Template>("Bad"); },
            testing::ThrowsMessage<ResourceError>(testing::StartsWith("Bad.object.json: " + message)));
    }
}

TEST_F(TemplateTest, AMissingResourceOrOneOfAnotherKindGivesNothing) {
    WriteResource("Folder/Notes.txt", "text");
    EXPECT_EQ(Resources::Require<TextAsset>("Folder/Notes")->Text(), "text");
    // The file exists but is text, so asking for a Template gives null instead of throwing. The
    // same goes for an absent name and for one that climbs out of the folder.
    EXPECT_FALSE(Resources::Load<Template>("Folder/Notes"));
    EXPECT_FALSE(Resources::Load<Asset>("Folder/Other"));
    EXPECT_FALSE(Resources::Load<Asset>("../CMakeCache"));
}

}  // namespace
}  // namespace platform
