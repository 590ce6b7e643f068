/*
 * Reads and writes records as JSON through the fields that each type registers in Describe. Strict
 * reading throws a JsonError that says where and why a value does not fit. Salvaging goes on
 * instead, and returns the path and reason of what it passed over.
 */
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/types/RecordJson.h"

namespace platform {
namespace {

// Right is 4 and not 1, so that writing its position instead of its value would show.
enum class Side { Left, Right = 4 };

struct Part {
    int Id = 0;
    static void Describe(TypeBuilder<Part>& type) { type.Field("Id", &Part::Id); }
};

struct Whole : Part {
    std::string Title = "塔";
    Side Facing = Side::Left;
    std::vector<Part> Parts;
    std::map<int, bool> Flags;
    int Cache = 9;

    static void Describe(TypeBuilder<Whole>& type) {
        type.Base<Part>()
            .Field("Title", &Whole::Title)
            .Field("Facing", &Whole::Facing)
            .Field("Parts", &Whole::Parts)
            .Field("Flags", &Whole::Flags)
            .TransientField("Cache", &Whole::Cache);
    }
};

TEST(RecordJson, ReadsOverDefaultsAndWritesOwnFieldsBeforeTheBases) {
    Whole whole;
    // Gone matches no field and is ignored, the empty part gets the default Id 0, and Cache keeps
    // its 9 because it is transient.
    FromJson(R"({"Id":3,"Gone":[],"Facing":"Right","Parts":[{"Id":1},{}],"Flags":{"-2":true},"Cache":0})",
             whole);

    EXPECT_EQ(whole.Cache, 9);
    EXPECT_EQ(ToJson(whole),
              R"({"Title":"塔","Facing":4,"Parts":[{"Id":1},{"Id":0}],"Flags":{"-2":true},"Id":3})");
}

TEST(RecordJson, AValueThatDoesNotFitNamesItsField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Parts":[{},{"Id":"1"}]})", "Parts[1].Id: expected an integer"},
        {R"({"Id":2147483648})", "Id: the integer is out of range"},
        {R"({"Facing":"Up"})", "Facing: expected one of Left, Right"},
        {R"([1])", "expected an object"},
        {R"({"Id":)", "parse error"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& entry : cases) {
        Whole whole;
        EXPECT_THAT([&] { FromJson(entry.first, whole); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(entry.second)));
    }
}

TEST(RecordJson, SalvagingKeepsWhatFitsAndNamesWhatDoesNot) {
    Whole whole;
    // A part with a bad Id stays, with its default, but the 7 is no part at all and is dropped.
    // Paths count places in the input.
    const std::vector<std::string> passedOver = FromJsonSalvaging(
        R"({"Id":"3","Title":"城","Parts":[{"Id":1},{"Id":[]},7,{"Id":2}],"Flags":{"1":true,"x":false,"2":0},)"
        R"("Facing":"Right"})",
        whole);

    EXPECT_THAT(passedOver,
                testing::ElementsAre("Id: expected an integer", "Parts[1].Id: expected an integer",
                                     "Parts[2]: expected an object", "Flags.x: expected an integer",
                                     "Flags.2: expected true or false"));
    EXPECT_EQ(ToJson(whole),
              R"({"Title":"城","Facing":4,"Parts":[{"Id":1},{"Id":0},{"Id":2}],"Flags":{"1":true},"Id":0})");
    // A root that is not an object leaves nothing to salvage, so this still throws.
    EXPECT_THROW(FromJsonSalvaging("[1]", whole), JsonError);
}

}  // namespace
}  // namespace platform
