/*
 * Checks the tree of values that slash-separated paths address: leaves are written, sums rise to
 * their parents as frames are stepped, and listeners hear of changes. One shared instance holds
 * the tree, so the lines of a test build on each other. Path keys and a badge bound to a path come
 * last.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "FrameWork/Runtime/FrameworkTypes.h"
#include "FrameWork/Runtime/Reddot/ReddotMananger.h"
#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "support/RuntimeTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class RedDots : public support::RuntimeTest {
protected:
    ReddotMananger& m_dots = ReddotMananger::Instance();
};

TEST_F(RedDots, RefusesMalformedPathsAndWritesToInnerNodes) {
    m_dots.GetTreeNode("X/Y/Z");
    const std::pair<std::string, std::string> cases[] = {
        {"", "路径不合法，不能为空"},
        {"/", "路径不合法，不能以路径分隔符结尾：/"},
        {"/A", "路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：/A"},
        {"A/B//C", "路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：A/B//C"},
        {"X/Y", "不允许直接改变非叶子节点的值：X/Y"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { m_dots.ChangeValue(row.first, 1); },
                    ThrowsMessage<std::logic_error>(StrEq(row.second)));
    }
    // The three of X/Y/Z, and the two that came before the fault in A/B//C.
    EXPECT_EQ(m_dots.Root().ChildrenCount(), 5);
}

TEST_F(RedDots, SumsClimbOneLevelAFrameAndTellOnlyOfChanges) {
    std::vector<int> told;
    m_dots.AddListener("Top/A", [&](int value) { told.push_back(value); });
    m_dots.ChangeValue("Top/A/B", 2);
    m_dots.ChangeValue("Top/A/C", 3);
    Step();
    // The first step makes Top/A 2 + 3 = 5; Top takes that up only in the second.
    EXPECT_EQ(m_dots.GetValue("Top"), 0);
    Step();
    EXPECT_EQ(m_dots.GetValue("Top"), 5);

    // Writing the same 2 tells nobody. Removing C then lowers the sum from 5 to 2, the second
    // call.
    m_dots.ChangeValue("Top/A/B", 2);
    Step();
    EXPECT_TRUE(m_dots.RemoveTreeNode("Top/A/C"));
    EXPECT_FALSE(m_dots.RemoveTreeNode("Top/A/C"));
    Step();
    EXPECT_THAT(told, ElementsAre(5, 2));
}

TEST_F(RedDots, APathOutlivesItsRemovedParent) {
    m_dots.GetTreeNode("A/B");
    // Here A has only been passed through on the way to A/B; it can be removed once it has been
    // asked for by its own path.
    EXPECT_FALSE(m_dots.RemoveTreeNode("A"));
    m_dots.GetTreeNode("A");
    EXPECT_TRUE(m_dots.RemoveTreeNode("A"));
    Step();

    m_dots.ChangeValue("A/B", 4);
    Step();
    EXPECT_EQ(m_dots.GetValue("A"), 0);
    EXPECT_FALSE(m_dots.RemoveTreeNode("A/B"));
}

TEST_F(RedDots, KeysCompareByTheirCharacters) {
    EXPECT_EQ(RangeString("x/ab/y", 2, 3), RangeString("ab", 0, 1));
    EXPECT_NE(RangeString("ab", 0, 1), RangeString("ab", 0, 0));
    EXPECT_EQ(RangeString("x/ab", 2, 3).GetHashCode(), 'a' * 31 + 'b');
    // The bounds are inclusive and count UTF-8 bytes, six here, but the hash runs over the two
    // UTF-16 units.
    EXPECT_EQ(RangeString("任务", 0, 5).GetHashCode(), u'任' * 31 + u'务');
}

TEST_F(RedDots, ABadgeFollowsThePathOfItsTemplate) {
    RegisterFrameworkTypes();
    WriteResource("Badge.object.json", R"({"Components": {"XRed": {"RedKey": "TaskRed"}}})");
    const auto badge = ResLoader::Create("Badge", nullptr);
    Step();
    EXPECT_FALSE(badge->ActiveSelf());
    m_dots.ChangeValue("TaskRed", 1);
    // No step is needed: a leaf tells its listeners within ChangeValue.
    EXPECT_TRUE(badge->ActiveSelf());

    badge->Destroy();
    Step();
    m_dots.ChangeValue("TaskRed", 0);
}

}  // namespace
}  // namespace Game
