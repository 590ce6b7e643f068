/*
 * Checks that the text and binary serializers write, read back and refuse values by their rules.
 * Record types declared here describe their members to TypeBuilder, and small helpers carry a
 * value through a format so that a test can compare the result or expect a SerializeError. The
 * tests cover the walk over types that both formats share, then the text format, then the binary
 * one. Those about memory work out a budget from kBuildAllowance and kBuildPerByte, and several
 * put a HeldMemory watch around the read.
 */
#include <algorithm>
#include <array>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "engine/serialize/BytesSerialize.h"
#include "engine/serialize/EveryKind.h"
#include "engine/serialize/FFieldInfo.h"
#include "engine/serialize/FPropertySerialize.h"
#include "engine/serialize/HeldMemory.h"
#include "engine/serialize/StringSerialize.h"
#include "platform/core/text/NumberText.h"
#include "platform/core/types/TypeRegistry.h"
#include "support/RuntimeTest.h"

namespace Kesmer {
namespace {

using namespace platform;
using namespace samples;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Bytes = std::vector<std::uint8_t>;

using TypeWalk = support::RuntimeTest;
using TextFormat = support::RuntimeTest;
using BinaryFormat = support::RuntimeTest;

struct Example {
    std::string name;
    std::vector<int> ids;
    std::map<int, std::string> map;
    bool flag = false;
    float rate = 0;
    // Leaf starts at 7, but a read sets a member that its data leaves out to zero. Expected values
    // below therefore spell out `.sub = {0}` wherever the text has no sub.
    Leaf sub;

    static void Describe(TypeBuilder<Example>& type) {
        // The order of these calls is the order in which members are written, and the place of
        // each in a text that gives values by position, as in "{x,{4},{},true,0.5,{6}}".
        type.Field("name", &Example::name)
            .Field("ids", &Example::ids)
            .Field("map", &Example::map)
            .Field("flag", &Example::flag)
            .Field("rate", &Example::rate)
            .Field("sub", &Example::sub);
    }
    bool operator==(const Example&) const = default;
};

template <class T>
struct Box {
    T value{};

    static void Describe(TypeBuilder<Box>& type) { type.Field("value", &Box::value); }
    // The ordering lets a box serve as the key of a std::map, which the dictionary tests need.
    auto operator<=>(const Box&) const = default;
};

struct Empty {
    // No two values are ordered, so a std::map takes them all for the same key and holds at most
    // one entry.
    bool operator<(const Empty&) const { return false; }
};

// 512 bytes that store nothing.
struct Blank {
    std::array<double, 64> numbers{};

    static void Describe(TypeBuilder<Blank>& type) { type.Field("numbers", &Blank::numbers); }
};

// 128 KB that the formats leave out, and a record that stores an int beside them.
using Doubles = Numbers<16384>;
using Heavy = samples::Heavy<16384>;

// Records within records that store nothing, `N` deep, each with a `Pad` beside the next.
template <int N, class Pad = Blank>
struct Layers {
    // The empty Layers<0> ends the recursion. It takes one byte, padded to 8 before the doubles of
    // a Blank, so Layers<32> takes 32 * 512 + 8 = 16,392 bytes and stores none of them.
    Layers<N - 1, Pad> inner;
    Pad blank;

    static void Describe(TypeBuilder<Layers>& type) {
        type.Field("inner", &Layers::inner).Field("blank", &Layers::blank);
    }
};
template <class Pad>
struct Layers<0, Pad> {};

// Records that hold their children in lists, with a value beside each.
template <class Bottom>
struct Nest {
    // Each level adds two steps to a walk, one into the list and one into its element, and two
    // pairs of braces to a text.
    std::vector<Nest> kids;
    Bottom bottom{};

    static void Describe(TypeBuilder<Nest>& type) {
        type.Field("kids", &Nest::kids).Field("bottom", &Nest::bottom);
    }
    bool operator==(const Nest&) const = default;
};

// An absent record is written as a default one, and a read makes one too, so a walk of this type
// would always find another Chain below. It has to end in an error.
struct Chain {
    std::shared_ptr<Chain> left;
    std::shared_ptr<Chain> right;

    static void Describe(TypeBuilder<Chain>& type) {
        type.Field("left", &Chain::left).Field("right", &Chain::right);
    }
};

struct Shape {
    int id = 1;

    // A virtual member makes the type polymorphic, without which an object's runtime type could
    // not be told from a reference to Shape.
    virtual ~Shape() = default;
    static void Describe(TypeBuilder<Shape>& type) { type.Field("id", &Shape::id); }
};

struct Circle : Shape {
    int radius = 2;

    // The base is named first here, yet its members come last in the output: a default Circle is
    // written as "{radius=2,id=1}".
    static void Describe(TypeBuilder<Circle>& type) { type.Base<Shape>().Field("radius", &Circle::radius); }
};

struct Doubled {
    int half = 0;

    static void Describe(TypeBuilder<Doubled>& type) {
        // The mark makes a walk go by the properties in place of the fields. The field half is
        // still listed in the type's Fields, where FFieldInfo can reach it.
        FPropertySerialize(type).Field("half", &Doubled::half);
        // The getter and the setter mirror each other for even numbers: 6 is stored as 3 and read
        // as 6. An odd one loses its half, as 7 / 2 is 3.
        type.Property(
            "Whole", [](const Doubled& self) { return self.half * 2; },
            [](Doubled& self, int whole) { self.half = whole / 2; });
    }
};

// Gives each stored member a value other than its default, so that one that a format drops or
// misplaces shows up in a comparison. The transient scratch stays at zero, since it would not come
// back.
EveryKind Filled() {
    EveryKind record;
    record.v = 9;
    record.count = -2;
    record.flag = true;
    record.byte = 200;
    record.side = Side::Middle;
    record.rate = 1.5f;
    // Eight different bytes, so that the binary test shows their order: 8 comes first and 1 last.
    record.big = 0x0102030405060708;
    record.name = "塔";
    record.sides = {Side::Right, Side::Left};
    record.leaves = {{3}};
    // The key b stands before a, so that a format that sorted the keys would not match the
    // expected output.
    record.map = {{"b", 1}, {"a", 2}};
    record.tree.branches.resize(1);
    return record;
}

BytesPack PackOf(Bytes bytes) {
    BytesPack pack;
    pack.CreateReadBytes(std::move(bytes), 0);
    return pack;
}

// Takes the bytes by value and moves them into the pack, so a caller's own copy is left for its
// later checks.
template <class T>
T Read(Bytes bytes) {
    BytesPack pack = PackOf(std::move(bytes));
    return BytesSerialize::Deserialize<T>(pack);
}

// The argument picks the format: a std::string or a literal comes here, a vector of bytes goes to
// the overload above.
template <class T>
T Read(const std::string& text) {
    return StringSerialize::Deserialize<T>(text);
}

// Goes through the binary format alone. Tests of a text's round trip call Read on the result of
// StringSerialize::Serialize.
template <class T>
T Copied(const T& value) {
    BytesPack pack = BytesSerialize::Serialize(value);
    return BytesSerialize::Deserialize<T>(pack);
}

// A chain of trees, each the one branch of the one before.
Tree TreeOfDepth(int depth) {
    Tree root;
    Tree* last = &root;
    // The pointer to the last tree stays valid because each list gets just one element and never
    // grows again. The root counts as the first level, so a depth of 1 adds nothing.
    for (int i = 1; i < depth; ++i) last = &last->branches.emplace_back();
    return root;
}

// A chain of nests of that many levels, the last of which holds the bottom value.
template <class Bottom>
Nest<Bottom> NestOfDepth(int levels, Bottom bottom) {
    Nest<Bottom> root;
    Nest<Bottom>* last = &root;
    // The levels above the last keep a value-initialized bottom, such as an empty text, or a Leaf
    // with its default of 7.
    for (int i = 1; i < levels; ++i) last = &last->kids.emplace_back();
    last->bottom = std::move(bottom);
    return root;
}

// A 32-bit count as the binary format stores it.
Bytes CountOf(std::size_t count) {
    Bytes bytes;
    // The lowest byte goes first, so 258 becomes 2, 1, 0, 0. Bits above the 32nd are dropped, so a
    // count must fit in four bytes.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(count >> (8 * i)));
    return bytes;
}

// One step deeper stands the same value in a box, whose bytes are the same and whose text adds the box's
// name and braces.
template <class T>
void ExpectToCopyButNotOneStepDeeper(const T& deepest) {
    const std::string text = StringSerialize::Serialize(deepest);
    const BytesPack pack = BytesSerialize::Serialize(deepest);
    const Bytes bytes(pack.Data().begin(), pack.Data().end());
    EXPECT_EQ(Read<T>(text), deepest);
    EXPECT_EQ(Read<T>(bytes), deepest);

    const Box<T> deeper{deepest};
    EXPECT_THROW(StringSerialize::Serialize(deeper), SerializeError);
    EXPECT_THROW(BytesSerialize::Serialize(deeper), SerializeError);
    // The writer has just refused the deeper value, so its text is put together by hand to put the
    // same limit to the reader. The bytes need no change, as a box adds none.
    EXPECT_THROW(Read<Box<T>>("{value=" + text + "}"), SerializeError);
    EXPECT_THROW(Read<Box<T>>(bytes), SerializeError);
}

TEST_F(TypeWalk, ReadingIntoARecordReplacesAllButItsTransientMembers) {
    EveryKind record = Filled();
    record.scratch = 5;
    StringSerialize::Deserialize("{count=4,sides={2},scratch=6}", record);

    EveryKind expected;
    // The old 9 is gone, and the missing member comes back as zero rather than as Leaf's default
    // of 7.
    expected.v = 0;
    expected.count = 4;
    expected.sides = {Side::Middle};
    // The text offers 6 for the transient member, but the record keeps the 5 that it held before
    // the read.
    expected.scratch = 5;
    EXPECT_EQ(record, expected);

    std::vector<int> list{1};
    // A list at the root is not filled by this overload: the 2 and 3 of the text are not taken,
    // and the old element stays.
    StringSerialize::Deserialize("{2,3}", list);
    EXPECT_THAT(list, ElementsAre(1));
}

TEST_F(TypeWalk, OnlyTheRootGoesByItsRuntimeType) {
    const std::shared_ptr<Shape> shape = std::make_shared<Circle>();
    EXPECT_THROW(StringSerialize::Serialize(shape), SerializeError) << "its members would be lost";

    // The check above has to come before this call, since once Circle is registered the same value
    // is written without an error.
    TypeRegistry::Add<Circle>();
    EXPECT_EQ(StringSerialize::Serialize(shape), "{radius=2,id=1}");
    // Inside a box the pointer is walked by its declared type, so the radius of the Circle behind
    // it is not written and no error tells of it.
    EXPECT_EQ(StringSerialize::Serialize(Box<std::shared_ptr<Shape>>{shape}), "{value={id=1}}");
    StringSerialize::Deserialize("{radius=5}", *shape);
    EXPECT_EQ(static_cast<Circle&>(*shape).radius, 5);
}

TEST_F(TypeWalk, AnAbsentRecordIsWrittenAsADefaultOneExceptAtTheRoot) {
    using Optional = Box<std::shared_ptr<Leaf>>;
    EXPECT_EQ(StringSerialize::Serialize(Optional{}), "{value={v=7}}");
    EXPECT_EQ(Read<Optional>("{value={v=3}}").value->v, 3);
    // A record that the text leaves out is still made, so the pointer is not null, but its member
    // is zero instead of the 7 that an absent record is written with.
    EXPECT_EQ(Read<Optional>("{}").value->v, 0);
    EXPECT_THROW(StringSerialize::Serialize(std::shared_ptr<Leaf>()), SerializeError);
}

TEST_F(TypeWalk, OtherScalarsAreEmptyRecordsAndHandlesAreLeftAlone) {
    Box<double> number{2.5};
    EXPECT_EQ(StringSerialize::Serialize(number), "{value={}}");
    EXPECT_EQ(BytesSerialize::Serialize(number).GetStreamLen(), 0u);
    // Even a number in the text is not taken up. The member ends as zero, not as 3 or its old 2.5.
    StringSerialize::Deserialize("{value=3}", number);
    EXPECT_EQ(number.value, 0);

    // Unlike a double, which still appears as "{}", a list of assets is left out together with its
    // name. A read leaves the list as it was, with its one element.
    Box<std::vector<std::shared_ptr<Asset>>> assets{{std::make_shared<Asset>()}};
    EXPECT_EQ(StringSerialize::Serialize(assets), "{}");
    StringSerialize::Deserialize("{value={}}", assets);
    EXPECT_EQ(assets.value.size(), 1u);
}

TEST_F(TypeWalk, AMarkedRecordIsWalkedByItsProperties) {
    EXPECT_EQ(StringSerialize::Serialize(Doubled{4}), "{Whole=8}");
    // The later half=1 names a field and not a property, so it is passed over and only 6 / 2
    // counts.
    EXPECT_EQ(Read<Doubled>("{Whole=6,half=1}").half, 3);
}

TEST_F(TypeWalk, TheAccessorReachesFieldsAndProperties) {
    for (const bool isField : {true, false}) {
        FFieldInfo node;
        node.IsCom = true;
        node.IsField = isField;
        // Only the pointer that goes with IsField is set. The first field is half, the first
        // property is Whole.
        node.Info = isField ? &TypeOf<Doubled>().Fields[0] : nullptr;
        node.proInfo = isField ? nullptr : &TypeOf<Doubled>().Properties[0];
        Doubled record;
        const int ten = 10;
        node.SetValue(&record, &ten);
        // Writing 10 through the property stores 10 / 2 = 5, and reading it doubles that again, so
        // both ways give back 10 below.
        EXPECT_EQ(record.half, isField ? 10 : 5);
        EXPECT_EQ(*std::static_pointer_cast<const int>(node.GetVlaue(&record)), 10);
    }
}

TEST_F(TypeWalk, TypesThatCannotBeWalkedFail) {
    // Side, an enum over int, is written as its number, while this one over a byte is refused.
    enum class Small : std::uint8_t { Only };
    struct NoDefault {
        explicit NoDefault(int) {}
    };
    EXPECT_THROW(StringSerialize::Serialize(Box<Small>{}), SerializeError);
    // A read makes the record even when the text leaves it out, which cannot be done without a
    // default constructor.
    EXPECT_THROW(Read<Box<std::shared_ptr<NoDefault>>>("{}"), SerializeError);

    EXPECT_THROW(StringSerialize::Serialize(Chain{}), SerializeError);
    EXPECT_THROW(Read<Chain>("{}"), SerializeError);
    // A Chain stores nothing but further chains, so running out of data would not stop the walk
    // here.
    EXPECT_THROW(Read<Chain>(Bytes{}), SerializeError);
}

TEST_F(TypeWalk, RecordsThatHoldTheirChildrenInListsNest128Deep) {
    for (const int depth : {128, 129}) {
        SCOPED_TRACE(depth);
        const Tree tree = TreeOfDepth(depth);
        Bytes bytes;
        std::string text = "{branches={}}";
        for (int i = 1; i < depth; ++i) {
            // Each pass wraps the tree once more: in binary a count of 1 goes before it, in text a
            // record with a list of one. The innermost tree adds the count of 0 after the loop, so
            // a depth of 128 makes 128 counts, or 512 bytes.
            bytes.insert(bytes.end(), {1, 0, 0, 0});
            text.insert(0, "{branches={").append("}}");
        }
        bytes.insert(bytes.end(), {0, 0, 0, 0});

        // The limit holds the same for writing and reading in both formats. The bytes and the text
        // for 129 are well formed, so it is their depth alone that fails.
        if (depth == 128) {
            EXPECT_THAT(BytesSerialize::Serialize(tree).Data(), ElementsAreArray(bytes));
            EXPECT_EQ(StringSerialize::Serialize(tree), text);
            EXPECT_EQ(Read<Tree>(bytes), tree);
            EXPECT_EQ(Read<Tree>(text), tree);
        } else {
            EXPECT_THROW(BytesSerialize::Serialize(tree), SerializeError);
            EXPECT_THROW(StringSerialize::Serialize(tree), SerializeError);
            EXPECT_THROW(Read<Tree>(bytes), SerializeError);
            EXPECT_THROW(Read<Tree>(text), SerializeError);
        }
    }
}

TEST_F(TypeWalk, EveryWalkThatFitsCopiesThroughBothFormatsWhateverLiesAtTheBottom) {
    // The deepest places lie 256 steps below the root: the member of a record, the texts of a list, or a
    // text; in braces, 256, 258 and 257 deep.
    {
        SCOPED_TRACE("a record");
        // The nest on level n lies 2 * (n - 1) steps down, so the 128th lies at 254, its bottom at
        // 255 and the leaf's member at 256. In braces it stands at 2 * 128 - 1 = 255, and the leaf
        // at 256.
        ExpectToCopyButNotOneStepDeeper(NestOfDepth(128, Leaf{3}));
    }
    {
        SCOPED_TRACE("a list");
        using Texts = std::vector<std::string>;
        // The outer box moves the nests down by one step, as the bottom itself is what a walk ends
        // at here. The same box puts the last nest at 256 braces, its list at 257 and the texts at
        // 258.
        ExpectToCopyButNotOneStepDeeper(Box<Nest<Texts>>{NestOfDepth(128, Texts{"a", "b"})});
    }
    {
        SCOPED_TRACE("a text");
        ExpectToCopyButNotOneStepDeeper(Box<Nest<std::string>>{NestOfDepth(128, std::string("a"))});
    }
}

TEST_F(TypeWalk, ADictionaryIsWrittenOnlyIfItsKeysAreStoredApart) {
    // The message is checked as well as the type, because a SerializeError can also stand for a
    // limit on depth or size.
    const auto refused = [](const auto& dic) {
        const auto asOne = ThrowsMessage<SerializeError>(HasSubstr("would read back as one"));
        EXPECT_THAT([&] { BytesSerialize::Serialize(dic); }, asOne);
        EXPECT_THAT([&] { StringSerialize::Serialize(dic); }, asOne);
    };
    // Keys that store nothing, or only what they have in common.
    refused(std::map<double, int>{{1, 1}, {2, 2}});
    // An unsigned number is stored no more than a double is, so the keys 1 and 2 would both come
    // back as 0.
    refused(std::map<unsigned, int>{{1, 1}, {2, 2}});
    refused(std::map<Box<double>, int>{{{1}, 1}, {{2}, 2}});
    refused(Box<std::map<double, std::string>>{{{1, "a"}, {2, "b"}}});
    // The two weights tell the keys apart in memory, but only the ids are stored, and both are 1.
    refused(std::map<Weighted, int>{{{1, 1.5}, 1}, {{1, 2.5}, 2}});
    refused(Box<std::map<Box<Weighted>, int>>{{{{{3, 1}}, 1}, {{{3, 2}}, 2}}});
    // A list of doubles stores its length alone. Both keys have one element, so nothing tells them
    // apart.
    refused(std::map<std::vector<double>, int>{{{1}, 1}, {{2}, 2}});

    // Those that read back are written: a single key comes back as zero, values may store nothing, and
    // keys that store what tells them apart lose only the rest.
    using Keyed = std::map<double, int>;
    const Keyed one{{1.5, 3}};
    EXPECT_EQ(Copied(one), (Keyed{{0, 3}}));
    EXPECT_EQ(Read<Keyed>(StringSerialize::Serialize(one)), (Keyed{{0, 3}}));
    using Valued = std::map<int, double>;
    EXPECT_EQ(Copied(Valued{{1, 1.5}, {2, 2.5}}), (Valued{{1, 0}, {2, 0}}));
    using ByWeight = std::map<Weighted, int>;
    const ByWeight apart{{{1, 1.5}, 1}, {{2, 2.5}, 2}};
    const ByWeight idsOnly{{{1, 0}, 1}, {{2, 0}, 2}};
    EXPECT_EQ(Copied(apart), idsOnly);
    EXPECT_EQ(Read<ByWeight>(StringSerialize::Serialize(apart)), idsOnly);
    using ByList = std::map<std::vector<double>, int>;
    // Here the lengths differ, 1 and 2, so the keys stay apart although their numbers come back as
    // zeros.
    EXPECT_EQ(Copied(ByList{{{1}, 1}, {{1, 2}, 2}}), (ByList{{{0}, 1}, {{0, 0}, 2}}));

    // A text keeps seven digits of a float, the bytes all of it.
    const auto asOneInText = ThrowsMessage<SerializeError>(HasSubstr("would read back as one"));
    using ByFloat = std::map<float, int>;
    // These are two neighbouring floats, about 1.00000012 and 1.00000024. Cut to seven digits both
    // read 1.000000, while their four bytes differ.
    const ByFloat close{{1.0000001f, 1}, {1.0000002f, 2}};
    EXPECT_EQ(Copied(close), close);
    EXPECT_THAT([&] { StringSerialize::Serialize(close); }, asOneInText);
    const std::map<Box<float>, int> closeBoxes{{{1.0000001f}, 1}, {{1.0000002f}, 2}};
    EXPECT_EQ(Copied(closeBoxes), closeBoxes);
    EXPECT_THAT([&] { StringSerialize::Serialize(closeBoxes); }, asOneInText);
    const ByFloat apartInText{{1.5f, 1}, {2.5f, 2}};
    EXPECT_EQ(Read<ByFloat>(StringSerialize::Serialize(apartInText)), apartInText);
}

TEST_F(TypeWalk, ThreadsShareOneConverter) {
    ASSERT_FALSE(SerializeConverter::ThrowException()) << "makes the converter on the main thread";
    // Destroying the vector joins the threads, so they are done before the test ends.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back(
            [] { EXPECT_EQ(Read<EveryKind>(StringSerialize::Serialize(Filled())), Filled()); });
    }
}

TEST_F(TextFormat, RecordsAreWrittenAndReadToTheLetter) {
    const Example example{"ab,c", {1, 2, 3}, {{5, "x"}}, true, 1.5f, {7}};
    // A text is put in braces so that its own comma does not end it, and a dictionary is a flat
    // run of key, value, key, value. Numbers and flags stand bare.
    const std::string exampleText = "{name={ab,c},ids={1,2,3},map={5,{x}},flag=True,rate=1.5,sub={v=7}}";
    EXPECT_EQ(StringSerialize::Serialize(example), exampleText);
    EXPECT_EQ(Read<Example>(exampleText), example);

    const std::string text =
        "{count=-2,flag=True,byte=200,side=2,rate=1.5,big=72623859790382856,name={塔},sides={1,0},"
        "leaves={{v=3}},map={{b},1,{a},2},tree={branches={{branches={}}}},v=9}";
    EXPECT_EQ(StringSerialize::Serialize(Filled()), text);
    EXPECT_EQ(Read<EveryKind>(text), Filled());
}

TEST_F(TextFormat, HandWrittenTextsReadByTheRules) {
    // A rule to note among these: an empty place between commas counts as an element, while a last
    // comma opens no further one, so "{1,,2,}" gives 1, 0, 2. Also, a text that closes too early
    // keeps what came before, and one that never closes loses only the member it cuts short.
    const struct {
        const char* Rule;
        const char* Text;
        Example Expected;
    } cases[] = {
        {"missing members are zero", "", {.sub = {0}}},
        {"empty values are zero", "{rate=,ids={},map={},name={},sub={}}", {.sub = {0}}},
        {"any order, last one wins", "{sub={v=1},rate=2,sub={v=3}}", {.rate = 2, .sub = {3}}},
        {"names are exact", "{Rate=2,flag =True,sub={v= 4 }}", {.sub = {4}}},
        {"braced or bare", "{name=abc,rate={2},sub={v={5}}}", {.name = "abc", .rate = 2, .sub = {5}}},
        {"structure inside a text", "{name={a,{b=c},},rate=1}", {.name = "a,{b=c},", .rate = 1, .sub = {0}}},
        {"members by position", "{x,{4},{},true,0.5,{6}}", {"x", {4}, {}, true, 0.5f, {6}}},
        {"commas", "{ids={1,,2,}}", {.ids = {1, 0, 2}, .sub = {0}}},
        {"elements by index beside a name", "{ids={1=5,0=4}}", {.ids = {4, 5}, .sub = {0}}},
        {"an unclosed brace has no value", "{rate=2,name=a={bc", {.rate = 2, .sub = {0}}},
        {"text before the root stands in for it", "x{rate=2}", {.sub = {0}}},
        {"text after the root is not looked at", "{rate=2}}flag=True", {.rate = 2, .sub = {0}}},
    };
    for (const auto& [rule, text, expected] : cases) EXPECT_EQ(Read<Example>(text), expected) << rule;
}

TEST_F(TextFormat, ARootScalarIsWrittenBareAndReadsAsZero) {
    EXPECT_EQ(StringSerialize::Serialize(5), "5");
    // Writing and reading are not mirror images here: a bare number at the root comes back as 0,
    // whereas a text at the root comes back whole.
    EXPECT_EQ(Read<int>("5"), 0);
    EXPECT_EQ(Read<std::string>(StringSerialize::Serialize(std::string("a,b"))), "a,b");
}

TEST_F(TextFormat, OnlyTheReadersOfARuntimeTypeDropSpaces) {
    const std::string text = "{name={a b}, rate = 2}";
    // This reader keeps the spaces, so the second member is named " rate " and matches nothing.
    // The rate stays at zero, and the name keeps its inner space.
    EXPECT_EQ(Read<Example>(text), (Example{.name = "a b", .sub = {0}}));

    // Dropping spaces makes the name of the rate match, but it also reaches into the text value,
    // where "a b" becomes "ab".
    const Example squeezed{.name = "ab", .rate = 2, .sub = {0}};
    EXPECT_EQ(*std::static_pointer_cast<Example>(StringSerialize::Deserialize(text, TypeOf<Example>())),
              squeezed);
    Example existing;
    StringSerialize::Deserialize(text, existing);
    EXPECT_EQ(existing, squeezed);
    const auto list = StringSerialize::DeserializeList("{ {}, " + text + " }", TypeOf<Example>());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*std::static_pointer_cast<Example>(list[1]), squeezed);
}

TEST_F(TextFormat, AValueThatDoesNotConvertIsLoggedAndReadAsZero) {
    // One bad value does not stop the read: v stands last and still arrives. A flag must be
    // spelled out, as 1 is refused, and 256 is one more than a byte holds.
    const auto record = Read<EveryKind>("{count=x,flag=1,byte=256,rate=1..,big=1.5,sides={?},v=3}");
    EXPECT_EQ(record.byte, 0);
    EXPECT_EQ(record.v, 3);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("Key=[count],Value=[x]-无法转成[int]类型", "Key=[flag],Value=[1]-无法转成[bool]类型",
                    "Key=[byte],Value=[256]-无法转成[byte]类型", "Key=[rate],Value=[1..]-无法转成[float]类型",
                    "Key=[big],Value=[1.5]-无法转成[long]类型", "Key=[],Value=[?]-无法转成[int]类型"));

    // With this switch on, the same kind of bad value ends the read with an error instead of a
    // logged message and a zero.
    SerializeConverter::SetThrowException(true);
    EXPECT_THROW(Read<Leaf>("{v=x}"), SerializeError);
}

TEST_F(TextFormat, TheWriterRefusesTextValuesWithBracesDeeperThanItsReaderTakes) {
    // Around the value lie the root's braces and its own.
    for (const int inner : {kDeepestBraces - 2, kDeepestBraces - 1}) {
        // With kDeepestBraces - 2 pairs inside, the two around them bring the depth exactly to the
        // limit. One more pair goes past it.
        SCOPED_TRACE(inner);
        const Box<std::string> box{std::string(inner, '{') + std::string(inner, '}')};
        if (inner == kDeepestBraces - 2) {
            EXPECT_EQ(Read<Box<std::string>>(StringSerialize::Serialize(box)), box);
        } else {
            EXPECT_THROW(StringSerialize::Serialize(box), SerializeError);
            // As the writer gives no text for this value, the one that the reader must refuse is
            // built by hand.
            EXPECT_THROW(Read<Box<std::string>>("{value={" + box.value + "}}"), SerializeError);
        }
    }
}

TEST_F(TextFormat, TheWriterRefusesWhatItsReadersWouldRefuseOrReadOtherwise) {
    // Keys that differ only in their spaces, which the readers of a runtime type drop.
    using ByText = std::map<std::string, int>;
    // Both keys would be read as "ab" by the readers of a runtime type. The binary format keeps
    // spaces and so takes this dictionary, as shown below.
    const ByText spaced{{"a b", 1}, {"ab", 2}};
    EXPECT_THAT([&] { StringSerialize::Serialize(spaced); },
                ThrowsMessage<SerializeError>(HasSubstr("differ only in spaces")));
    EXPECT_THROW(StringSerialize::Serialize(std::map<Box<std::string>, int>{{{" a"}, 1}, {{"a"}, 2}}),
                 SerializeError);
    EXPECT_EQ(Copied(spaced), spaced);
    // These keys lose their spaces too, but "ab" and "ac" still differ, so the dictionary may be
    // written.
    const ByText apart{{"a b", 1}, {"a c", 2}};
    const auto read = StringSerialize::Deserialize(StringSerialize::Serialize(apart), TypeOf<ByText>());
    EXPECT_EQ(*std::static_pointer_cast<ByText>(read), (ByText{{"ab", 1}, {"ac", 2}}));

    // Texts whose braces do not pair would end the root early or swallow what follows.
    for (const std::string text : {"}", "a{", "}{", "{a}}{"}) {
        // Equal numbers of opening and closing braces are not enough: "}{" and "{a}}{" have them,
        // but close a brace before it is opened.
        EXPECT_THAT([&] { StringSerialize::Serialize(Box<std::string>{text}); },
                    ThrowsMessage<SerializeError>(HasSubstr("braces do not pair")))
            << text;
    }
    EXPECT_EQ(Read<Box<std::string>>(StringSerialize::Serialize(Box<std::string>{"{a}{}"})).value, "{a}{}");
}

TEST_F(TextFormat, AReadHoldsAtMostTwiceWhatItMayBuildParseIncluded) {
    // Each item brings its own comma, so the text ends in one before the last brace, which adds no
    // element.
    const auto repeat = [](std::string_view item, std::size_t count) {
        std::string text = "{";
        for (std::size_t i = 0; i < count; ++i) text += item;
        return text + "}";
    };
    const auto commas = [](std::size_t count, std::string_view last = "") {
        return "{" + std::string(count, ',') + std::string(last) + "}";
    };
    const struct {
        const char* Shape;
        std::string Text;
        // Lambdas that capture nothing convert to this one pointer type, so that reads of
        // different types fit one table. Each returns a number above zero if the read took place.
        std::size_t (*Read)(const std::string&);
    } reads[] = {
        {"numbers", repeat("0,", 1 << 20),
         [](const std::string& text) { return Read<std::vector<int>>(text).size(); }},
        {"commas", commas(2 << 20),
         [](const std::string& text) { return Read<std::vector<Empty>>(text).size(); }},
        {"commas as texts, each of which costs what its comma allows", commas(2 << 20),
         [](const std::string& text) { return Read<std::vector<std::string>>(text).size(); }},
        {"commas before a name", commas(1 << 19, "a=1"),
         [](const std::string& text) { return Read<std::vector<int>>(text).size(); }},
        {"empty records", repeat("{},", 1 << 19),
         [](const std::string& text) { return Read<std::vector<Leaf>>(text).size(); }},
        {"a name repeated", repeat("v=1,", 1 << 19),
         [](const std::string& text) { return std::size_t(Read<Leaf>(text).v); }},
    };
    for (const auto& [shape, text, read] : reads) {
        // The budget for the text is counted twice, since the parse and the value are held side by
        // side, but the fixed allowance only once.
        const std::size_t bound = 2 * kBuildPerByte * text.size() + kBuildAllowance;
        // The watch starts after the text is made and so does not count it. At twice the bound, an
        // allocation fails with std::bad_alloc before a runaway read takes much memory.
        HeldMemory held(2 * bound);
        EXPECT_GT(read(text), 0u) << shape;
        EXPECT_LE(held.Peak(), bound) << shape;
    }
}

TEST_F(TextFormat, BrokenStructureFails) {
    // In turn: a brace closed after the root and another opened, a brace closed before any is
    // open, a dictionary that gives the key 1 twice, and 100,000 braces within one another.
    const std::string texts[] = {"{}}{", "}}", "{map={1,a,1,b}}", std::string(100'000, '{')};
    for (const std::string& text : texts)
        EXPECT_THROW(Read<Example>(text), SerializeError) << text.substr(0, 20);
}

TEST_F(BinaryFormat, ARecordIsWrittenAndReadToTheByte) {
    // clang-format off
    const Bytes bytes = {
        0xFE, 0xFF, 0xFF, 0xFF,                  // count
        1, 200,                                  // flag, byte
        2, 0, 0, 0,                              // side
        0, 0, 0xC0, 0x3F,                        // rate
        8, 7, 6, 5, 4, 3, 2, 1,                  // big
        3, 0, 0, 0, 0xE5, 0xA1, 0x94,            // name
        2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,      // sides
        1, 0, 0, 0, 3, 0, 0, 0,                  // leaves
        4, 0, 0, 0,                              // map
        1, 0, 0, 0, 'b', 1, 0, 0, 0,
        1, 0, 0, 0, 'a', 2, 0, 0, 0,
        1, 0, 0, 0, 0, 0, 0, 0,                  // tree
        9, 0, 0, 0,                              // v, of the base
    };
    // clang-format on
    const BytesPack pack = BytesSerialize::Serialize(Filled());
    // The bytes hold no names and no separators, so they can be read only with the same members in
    // the same order. The count of the map is 4 for two entries, since it counts keys and values.
    EXPECT_THAT(pack.Data(), ElementsAreArray(bytes));
    EXPECT_EQ(Read<EveryKind>(bytes), Filled());

    // Tries each proper prefix of the 83 bytes, from none to 82. No cut may pass as a record with
    // members missing.
    for (auto end = bytes.begin(); end != bytes.end(); ++end) {
        EXPECT_THROW(Read<EveryKind>(Bytes(bytes.begin(), end)), SerializeError)
            << "cut at " << end - bytes.begin();
    }
}

TEST_F(BinaryFormat, ObjectsFollowOneAnotherUpToTheEndOfTheData) {
    BytesPack pack = BytesSerialize::Serialize(Leaf{1});
    // Appends to a pack that already holds an object. Nothing marks where one ends, so the reads
    // below must take the same types in the same order.
    SerializeConverter::Serialize(Leaf{2}, pack);
    pack.PushBytes(Bytes{5, 6});

    EXPECT_EQ(BytesSerialize::Deserialize<Leaf>(pack).v, 1);
    Leaf second;
    BytesSerialize::Deserialize(pack, second);
    EXPECT_EQ(second.v, 2);
    EXPECT_FALSE(pack.IsOver());
    EXPECT_THAT(pack.PopBytes(), ElementsAre(5, 6));
    EXPECT_TRUE(pack.IsOver());
    // The buffer may be larger than what was written to it. A read must stop at the end of the
    // data, not at the end of the buffer.
    EXPECT_THROW(pack.PopByte({}), SerializeError) << "the rest of the buffer is no data";
}

TEST_F(BinaryFormat, TheBufferGrowsPastItsLimit) {
    BytesPack pack;
    // A pack takes no data until StartSerialize has been called.
    EXPECT_THROW(pack.PushByte({}, 0), SerializeError);
    pack.StartSerialize();
    // The buffer still has its first 1024 bytes after 900 pushes. The next one makes it grow,
    // although 124 bytes are free, to 1800, which is 2 * 900.
    for (int i = 0; i < 900; ++i) pack.PushByte({}, 0);
    EXPECT_EQ(pack.GetStream().size(), 1024u);
    pack.PushByte({}, 0);
    EXPECT_EQ(pack.GetStream().size(), 1800u);

    std::string text;
    // Three bytes for each character make 1200, so a single push has to go beyond the first 1024
    // at once.
    for (int i = 0; i < 400; ++i) text += "塔";
    BytesPack textPack = BytesSerialize::Serialize(text);
    EXPECT_EQ(BytesSerialize::Deserialize<std::string>(textPack), text);
}

TEST_F(BinaryFormat, OddValuesReadHarmlessly) {
    const Bytes minusOne = {0xFF, 0xFF, 0xFF, 0xFF};
    // A byte of 2 reads as false: it is not enough for a flag to be other than zero.
    EXPECT_FALSE(Read<bool>(Bytes{2}));
    // A count of -1 stands for an empty list or dictionary here, while an Array, a text and
    // PopBytes refuse it in the next test.
    EXPECT_THAT(Read<std::vector<int>>(minusOne), IsEmpty());
    EXPECT_THAT((Read<std::map<int, int>>(minusOne)), IsEmpty());
    // The broken start E5 A1 gives one replacement character for its two bytes. C0, 80, ED and A0
    // give one each, so with the a between them the seven bytes become six characters.
    EXPECT_EQ(Read<std::string>(Bytes{7, 0, 0, 0, 0xE5, 0xA1, 'a', 0xC0, 0x80, 0xED, 0xA0}),
              "\uFFFDa\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST_F(BinaryFormat, ImpossibleCountsFail) {
    const Bytes minusOne = {0xFF, 0xFF, 0xFF, 0xFF};
    // The count is 2,147,483,647, the largest that a signed 32-bit number holds, followed by a
    // single byte of data.
    const Bytes huge = {0xFF, 0xFF, 0xFF, 0x7F, 0};
    EXPECT_THROW(Read<Array<int>>(minusOne), SerializeError);
    EXPECT_THROW(Read<std::string>(minusOne), SerializeError);
    EXPECT_THROW(PackOf(minusOne).PopBytes(), SerializeError);
    EXPECT_THROW(Read<std::string>(huge), SerializeError);
    EXPECT_THROW(Read<std::vector<int>>(huge), SerializeError);
    EXPECT_THROW((Read<std::map<int, Empty>>(huge)), SerializeError);
    EXPECT_THROW((Read<std::map<Empty, int>>(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 2, 0, 0, 0})),
                 SerializeError)
        << "its keys repeat";

    Bytes oneBranchEach;
    // Each count of 1 opens one more level, so the data describes a tree 100,000 deep. The limit
    // on depth has to end the read long before the data does.
    for (int i = 0; i < 100'000; ++i) oneBranchEach.insert(oneBranchEach.end(), {1, 0, 0, 0});
    EXPECT_THROW(Read<Tree>(oneBranchEach), SerializeError);
}

TEST_F(BinaryFormat, ElementsThatStoreNothingAreWrittenAsTheirCountAndComeBack) {
    EXPECT_THAT(BytesSerialize::Serialize(std::vector<double>{1.5, 2.5}).Data(), ElementsAre(2, 0, 0, 0));
    // The length comes back and the values do not: two zeros stand for 1.5 and 2.5.
    EXPECT_EQ(Copied(std::vector<double>{1.5, 2.5}), std::vector<double>(2));
    Array<double> numbers;
    numbers.assign({1.5, 2.5});
    EXPECT_THAT(Copied(numbers), ElementsAre(0, 0));
    EXPECT_EQ(Copied(std::vector<Box<double>>(3)).size(), 3u);
    // The keys are stored here, so two entries stay two although their values store nothing. With
    // Empty as the key, below, there can be only one.
    EXPECT_EQ((Copied(std::map<bool, Empty>{{false, {}}, {true, {}}}).size()), 2u);
    EXPECT_EQ((Copied(std::map<Empty, Empty>{{{}, {}}}).size()), 1u);

    const auto lists = Copied(std::vector<std::vector<double>>{{1}, {}, {2, 3}});
    // The inner lists keep their own lengths of 1, 0 and 2, as each stores a count.
    EXPECT_THAT(lists, ElementsAre(std::vector<double>(1), IsEmpty(), std::vector<double>(2)));
}

// What a walk of `size` bytes may build.
std::size_t Allowance(std::size_t size) {
    // The fixed part is what even empty data may build, and the rest grows with the size of the
    // data.
    return kBuildAllowance + kBuildPerByte * size;
}

// A walk may build as many elements that store nothing as its data allows, and not one more, whether it
// writes or reads them, in one list or in several. Their count is the whole of the data, or the text
// has one comma for each.
template <class E>
void ExpectAWalkToTakeWhatFitsItsBudget(std::size_t each, bool inText) {
    constexpr std::size_t list = sizeof(std::vector<E>);
    // The data is one count of four bytes, and the list object itself is charged before its
    // elements. The division rounds down, so most fits and most + 1 does not.
    const std::size_t most = (Allowance(4) - list) / each;
    EXPECT_EQ(Copied(std::vector<E>(most)).size(), most);
    EXPECT_EQ(Read<std::vector<E>>(CountOf(most)).size(), most);
    EXPECT_THROW(BytesSerialize::Serialize(std::vector<E>(most + 1)), SerializeError);
    EXPECT_THROW(Read<std::vector<E>>(CountOf(most + 1)), SerializeError);

    if (inText) {
        const auto commas = [](std::size_t count) { return "{" + std::string(count, ',') + "}"; };
        // Here the data grows with the elements: n commas and two braces allow Allowance(2) + n *
        // kBuildPerByte, against a cost of list + n * each. Solving for n gives this line, which
        // holds only if each is greater than kBuildPerByte.
        const std::size_t mostInText = (Allowance(2) - list) / (each - kBuildPerByte);
        EXPECT_EQ(Read<std::vector<E>>(commas(mostInText)).size(), mostInText);
        EXPECT_THROW(Read<std::vector<E>>(commas(mostInText + 1)), SerializeError);
    }

    using Lists = std::vector<std::vector<E>>;
    // Twelve bytes are three counts, one for the outer list and one for each inner one, and three
    // list objects are charged. The budget is shared, so the inner lists together may hold
    // mostOfTwo elements.
    const std::size_t mostOfTwo = (Allowance(12) - 3 * list) / each;
    const std::size_t half = mostOfTwo / 2;
    const Lists fits{std::vector<E>(half), std::vector<E>(mostOfTwo - half)};
    EXPECT_EQ(Copied(fits).at(1).size(), mostOfTwo - half);
    // Either list would fit alone. Only their sum is one too many, which shows that the budget is
    // not renewed for each list.
    const Lists tooMany{std::vector<E>(half), std::vector<E>(mostOfTwo - half + 1)};
    EXPECT_THROW(BytesSerialize::Serialize(tooMany), SerializeError);
    Bytes twoLists = CountOf(2);
    for (const std::size_t count : {half, mostOfTwo - half + 1}) {
        const Bytes head = CountOf(count);
        twoLists.insert(twoLists.end(), head.begin(), head.end());
    }
    EXPECT_THROW(Read<Lists>(twoLists), SerializeError);
}

TEST_F(BinaryFormat, ElementsThatStoreNothingAreBoundedByWhatTheyCost) {
    // An element costs its bytes, each of its members a step, and a record behind a pointer its bytes and
    // its block. Small ones fit in far more text than the test should parse.
    {
        SCOPED_TRACE("numbers");
        ExpectAWalkToTakeWhatFitsItsBudget<double>(sizeof(double), false);
    }
    {
        SCOPED_TRACE("records of numbers");
        ExpectAWalkToTakeWhatFitsItsBudget<Box<double>>(sizeof(Box<double>) + kStepCost, false);
    }
    {
        SCOPED_TRACE("large records");
        ExpectAWalkToTakeWhatFitsItsBudget<Blank>(sizeof(Blank) + kStepCost, true);
    }
    {
        SCOPED_TRACE("absent records");
        using Absent = std::shared_ptr<Blank>;
        // The sum follows the walk: the box, the step to its pointer, the record made behind the
        // pointer with its allocation, and the step to that record's member.
        ExpectAWalkToTakeWhatFitsItsBudget<Box<Absent>>(
            sizeof(Box<Absent>) + kStepCost + sizeof(Blank) + kAllocationCost + kStepCost, true);
    }
}

// The reading of data that takes a count and then distinct numbers, each of which the reader makes into an
// entry or element far larger than its bytes.
struct Flood {
    const char* Type;
    void (*ReadBytes)(Bytes);
    void (*ReadText)(const std::string&);
    // Whether a number stands for a key and a value.
    bool IsDictionary;
};

template <class T>
Flood FloodOf(const char* type) {
    // The lambdas capture nothing and so turn into plain function pointers, which lets types of
    // different sizes share one table.
    return {type, [](Bytes bytes) { Read<T>(std::move(bytes)); },
            [](const std::string& text) { Read<T>(text); }, platform::detail::kIsA<T, std::map>};
}

// As many distinct numbers as fit `size` bytes: in binary a count and the numbers, in text
// "{0,,1,,2,,...}" for a dictionary (a key and an empty value) and "{{id=0},{id=1},...}" for a list.
Bytes FloodBytes(std::size_t size, bool isDictionary) {
    // One of the size / 4 places goes to the count, so 1024 bytes hold 255 numbers. The size must
    // be at least 4, or the subtraction wraps around.
    const std::size_t numbers = size / 4 - 1;
    // A dictionary counts keys and values, so 255 keys are announced as 510. Its values store
    // nothing in the types used here, and the keys alone fill the data.
    Bytes bytes = CountOf(isDictionary ? 2 * numbers : numbers);
    for (std::size_t i = 0; i < numbers; ++i) {
        const Bytes number = CountOf(i);
        bytes.insert(bytes.end(), number.begin(), number.end());
    }
    return bytes;
}

std::string FloodText(std::size_t size, bool isDictionary) {
    std::string text = "{";
    for (int i = 0; text.size() < size; ++i) {
        text += (isDictionary ? "" : "{id=") + NumberText::Write(i) + (isDictionary ? ",," : "},");
    }
    // Puts the closing brace in place of the last comma: "{0,,1,," ends as "{0,,1,}", where 1
    // still has its empty value.
    text.back() = '}';
    return text;
}

TEST_F(TypeWalk, NoDataMakesAReaderBuildMoreThanItsSizeAllows) {
    const Flood floods[] = {
        FloodOf<std::map<int, Layers<32>>>("a dictionary of 16 KB records of records of numbers"),
        FloodOf<std::map<int, Box<Doubles>>>("a dictionary of records of 16,384 numbers"),
        FloodOf<std::vector<Heavy>>("a list of records that store an int and hold 16,384 numbers"),
    };
    // Beyond what the parse of a text holds, and the spare room of a growing list. A reader that builds
    // more is stopped a little past that, rather than let it take the machine's memory.
    const auto bound = [](std::size_t size) { return 3 * Allowance(size); };
    for (const auto& [type, readBytes, readText, isDictionary] : floods) {
        for (const std::size_t size : {1u << 10, 100u << 10, 1u << 20}) {
            SCOPED_TRACE(testing::Message() << type << ", " << size << " bytes");
            const Bytes bytes = FloodBytes(size, isDictionary);
            {
                // Made after the bytes, so that only the read is counted. An error from the budget
                // is expected, and a std::bad_alloc from this ceiling would fail the check below
                // it.
                HeldMemory held(2 * bound(bytes.size()));
                EXPECT_THROW(readBytes(bytes), SerializeError);
                EXPECT_LE(held.Peak(), bound(bytes.size()));
            }

            const std::string text = FloodText(size, isDictionary);
            std::size_t parse = 0;
            {
                const HeldMemory parsed;
                // Empty has no members to build, so the peak of this read is what the parse alone
                // holds.
                Read<Empty>(text);
                parse = parsed.Peak();
            }
            // The watch for the parse has ended with its block, as a second one would reset the
            // peak and the ceiling that both share.
            HeldMemory held(parse + 2 * bound(text.size()));
            EXPECT_THROW(readText(text), SerializeError);
            EXPECT_LE(held.Peak(), parse + bound(text.size()));
        }
    }

    // Records within records, read from nothing, are each made once.
    using Deep = Layers<100, Numbers<1024>>;
    const auto readDeep = [&](const auto& data) {
        HeldMemory held(2 * bound(0));
        // On the heap the result is counted by the watch as well. Deep takes 100 * 8,192 bytes,
        // about 800 KB, whereas a separate copy of each of its layers would add up to about 41 MB.
        EXPECT_NO_THROW(std::make_unique<Deep>(Read<Deep>(data)));
        EXPECT_LE(held.Peak(), bound(0));
    };
    readDeep(Bytes());
    readDeep(std::string("{}"));

    // Records that a text leaves out are entered as empty ones, which last only while the walk is inside:
    // here 64 for each element, each far larger than the step it is charged.
    using Thin = Layers<32, Empty>;
    // 32 layers with two members each make 64 steps for an element. The count is taken from the
    // fixed allowance alone, so what the commas add to the budget is left over.
    const std::size_t count = kBuildAllowance / (sizeof(Thin) + 64 * kStepCost);
    const std::string empties = "{" + std::string(count, ',') + "}";
    std::size_t parse = 0;
    {
        const HeldMemory parsed;
        Read<Empty>(empties);
        parse = parsed.Peak();
    }
    HeldMemory held(parse + 2 * bound(empties.size()));
    EXPECT_EQ(Read<std::vector<Thin>>(empties).size(), count);
    EXPECT_LE(held.Peak(), parse + bound(empties.size()));
}

TEST_F(TypeWalk, AWriterRefusesWhatItsReaderWouldBuildTooMuchFor) {
    // Twice the allowance, and half of it. A text that names every member may be long enough for a value
    // that its bytes are not.
    const auto expectToWrite = [](const auto& tooMuch, const auto& fits, bool isTextTooMuch) {
        using T = std::decay_t<decltype(fits)>;
        EXPECT_THROW(BytesSerialize::Serialize(tooMuch), SerializeError);
        if (isTextTooMuch) {
            EXPECT_THROW(StringSerialize::Serialize(tooMuch), SerializeError);
        } else {
            // A text too long to be refused must still be read back in full, so the writer and the
            // reader agree here too.
            EXPECT_EQ(Read<T>(StringSerialize::Serialize(tooMuch)).size(), tooMuch.size());
        }
        EXPECT_EQ(Copied(fits).size(), fits.size());
        EXPECT_EQ(Read<T>(StringSerialize::Serialize(fits)).size(), fits.size());
    };
    const auto dictionary = [](auto value, std::size_t count) {
        std::map<int, decltype(value)> dic;
        // The keys run from 0 up and so differ, which keeps the dictionary at count entries and
        // lets it be written.
        for (std::size_t i = 0; i < count; ++i) dic.emplace(static_cast<int>(i), value);
        return dic;
    };
    constexpr std::size_t kTooMany = 2 * kBuildAllowance / sizeof(Doubles);
    constexpr std::size_t kFew = kBuildAllowance / 2 / sizeof(Doubles);
    // 131,072 / 16,392 rounds down to 7, so seven of the small records stand in for one Doubles
    // and the totals stay near twice and half of the allowance.
    constexpr std::size_t kSmall = sizeof(Doubles) / sizeof(Layers<32>);
    expectToWrite(dictionary(Layers<32>(), kSmall * kTooMany), dictionary(Layers<32>(), kSmall * kFew),
                  false);
    expectToWrite(dictionary(Box<Doubles>(), kTooMany), dictionary(Box<Doubles>(), kFew), true);
    expectToWrite(std::vector<Heavy>(kTooMany), std::vector<Heavy>(kFew), true);
}

// A value, and beside it as many pointers to large records that store an int as take half of what the
// value's data allows a read to build. They all point to one record, so that only a reader would build them.
template <class T>
struct Halved {
    T value;
    std::vector<std::shared_ptr<Heavy>> heavies;

    static void Describe(TypeBuilder<Halved>& type) {
        type.Field("value", &Halved::value).Field("heavies", &Halved::heavies);
    }
};

// Whether a value, written in either format, takes at most half of the budget of its data to read back,
// and copies through both formats.
template <class T>
bool IsWrittenInHalfItsBudget(const T& binary, const T& text) {
    const BytesPack bytes = BytesSerialize::Serialize(binary);
    const std::string written = StringSerialize::Serialize(text);
    // Compares what is written again rather than the values, since pointers in a copy differ from
    // those in the original.
    EXPECT_TRUE(std::ranges::equal(BytesSerialize::Serialize(Copied(binary)).Data(), bytes.Data()));
    EXPECT_TRUE(StringSerialize::Serialize(Read<T>(written)) == written);

    constexpr std::size_t kEachHeavy = sizeof(std::shared_ptr<Heavy>) + sizeof(Heavy) + kAllocationCost + 2;
    const auto heavy = std::make_shared<Heavy>();
    const auto halved = [&](const T& value, std::size_t size) {
        // The division rounds down and the 1 is added after it, so the records take more than half
        // of the budget that kBuildPerByte gives for the size, and at least one is there even for
        // tiny data.
        return Halved<T>{value, std::vector(kBuildPerByte / 2 * size / kEachHeavy + 1, heavy)};
    };
    try {
        // A writer refuses what its reader could not build within the budget, so no read is needed
        // here: an error means that the value and the added records together cost too much.
        BytesSerialize::Serialize(halved(binary, bytes.GetStreamLen()));
        StringSerialize::Serialize(halved(text, written.size()));
        return true;
    } catch (const SerializeError&) {
        return false;
    }
}

template <class T, class Make>
bool IsWrittenInHalfItsBudget(Make make, std::size_t inBinary, std::size_t inText) {
    // Builds a value for each format separately, since the same number of elements makes far more
    // text than bytes.
    return IsWrittenInHalfItsBudget<T>(make(inBinary), make(inText));
}

TEST_F(TypeWalk, DataThatStoresWhatItHoldsIsReadWellWithinItsBudget) {
    // The shapes that cost the most for each byte they store, at 2 or 3 megabytes in each format. A
    // record of a bool takes 1 byte and a step for 1 byte; an empty text 32 bytes for 4 bytes or "{},";
    // an entry of an int and an empty text 84 for 8 bytes or "12345,{},"; a pointer to a record of an
    // int 53 for 4 bytes, or 10 characters.
    const auto repeated = [](auto value) {
        // Copies of a pointer all lead to the same record, so a long list of them costs little
        // here, while a reader has to build a record for each.
        return [value](std::size_t count) { return std::vector(count, value); };
    };
    EXPECT_TRUE(
        IsWrittenInHalfItsBudget<std::vector<Box<bool>>>(repeated(Box<bool>{true}), 3 << 20, 1 << 17));
    // 2,097,152 elements of one byte each, or 1,048,576 of "7," in text, come to about 2 MB either
    // way.
    EXPECT_TRUE(
        IsWrittenInHalfItsBudget<std::vector<std::uint8_t>>(repeated(std::uint8_t{7}), 2 << 20, 1 << 20));
    EXPECT_TRUE(
        IsWrittenInHalfItsBudget<std::vector<std::string>>(repeated(std::string()), 1 << 19, 1 << 19));
    using Lists = std::vector<std::vector<int>>;
    EXPECT_TRUE(IsWrittenInHalfItsBudget<Lists>(repeated(std::vector<int>()), 1 << 19, 1 << 19));
    using Texts = std::map<int, std::string>;
    const auto texts = [](std::size_t count) {
        Texts dic;
        for (std::size_t i = 0; i < count; ++i) dic.emplace(static_cast<int>(i), "");
        return dic;
    };
    EXPECT_TRUE(IsWrittenInHalfItsBudget<Texts>(texts, 1 << 18, 1 << 18));
    using Pointers = std::vector<std::shared_ptr<Box<int>>>;
    EXPECT_TRUE(
        IsWrittenInHalfItsBudget<Pointers>(repeated(std::make_shared<Box<int>>(5)), 1 << 19, 1 << 18));

    // A pointer to a record of one byte takes 50 bytes: 100,000 of them are written, but not in half
    // the budget.
    using Bytes = std::vector<std::shared_ptr<Box<std::uint8_t>>>;
    // The text holds a single element, so the bytes are what decides the answer here.
    EXPECT_FALSE(
        IsWrittenInHalfItsBudget<Bytes>(repeated(std::make_shared<Box<std::uint8_t>>(5)), 100'000, 1));
}

TEST_F(BinaryFormat, AFewBytesCannotMakeTheReaderBuildMuch) {
    const Bytes aMillion = CountOf(1 << 20);
    const Bytes theMost = {0xFF, 0xFF, 0xFF, 0x7F};
    // Four bytes ask for 1,048,576 records of 512 bytes, which would be 512 MB. The next line asks
    // for about 17 GB in the same way.
    EXPECT_THROW(Read<std::vector<Blank>>(aMillion), SerializeError);
    EXPECT_THROW(Read<std::vector<Layers<32>>>(aMillion), SerializeError);
    EXPECT_THROW(Read<std::vector<Box<double>>>(theMost), SerializeError);
    EXPECT_THROW(Read<std::vector<std::vector<double>>>(theMost), SerializeError)
        << "lists store their counts, and stop where the data does";
}

}  // namespace
}  // namespace Kesmer
