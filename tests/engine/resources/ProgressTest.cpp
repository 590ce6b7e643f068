/*
 * Tests the progress tree, in which a branch passes its advance and its errors up to its
 * ancestors, and the timer that logs how long a tag took.
 */
#include <gmock/gmock.h>

#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/diagnostics/ScriptsTime.h"
#include "support/RuntimeTest.h"

namespace {

using namespace Kesmer;
using Progress = support::RuntimeTest;

TEST_F(Progress, ABranchMovesItsAncestorsByItsShare) {
    const auto root = std::make_shared<LoadPercent>();
    root->GoOn(0.2f, "start");
    const auto rest = root->CreateBranch(1, false);
    const auto half = rest->CreateBranch(0.5f, true);
    half->SetTimece(4);
    // A step count of zero must leave the 4 in force, or the two steps below could not be turned
    // into a share.
    half->SetTimece(0);
    half->GoOn("two files", 2);
    half->GoOn(0.5f, "");
    // The branch is half done, in half of rest, which covers the 0.8 left after the start: 0.2 +
    // 0.8 * 0.5 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(root->GetPercent().pre, 0.4f);
    EXPECT_EQ(root->GetPercent().dec, "two files");

    half->SetKD("Copy", "copying");
    half->SetKD("", "");
    half->Reset("");
    EXPECT_FLOAT_EQ(root->GetPercent().pre, 0.2f);
    // Joined to check both at once: the key outlives the empty calls, and no text remains after
    // the reset.
    EXPECT_EQ(root->GetPercent().key + root->GetPercent().dec, "Copy");
    rest->Over("", 0, "");
    EXPECT_FLOAT_EQ(root->GetPercent().pre, 1);
    // A finished branch fills the root but does not end it.
    EXPECT_FALSE(root->IsOver());
}

TEST_F(Progress, AnErrorCountsOnceOnEachAncestor) {
    const auto root = std::make_shared<LoadPercent>();
    const auto branch = root->CreateBranch(1, true);
    const auto leaf = branch->CreateBranch(1, true);
    leaf->SetError("bad digest");
    leaf->Over("", 2, "no space");
    branch->Over("", 0, "");
    for (const auto& node : {root, branch, leaf}) {
        // One from SetError and two from Over make three. Ending the branch afterwards must not
        // pass the leaf's errors up again.
        EXPECT_EQ(node->ErrorNum(), 3);
        EXPECT_EQ(node->ErrorDec(), "\nbad digest\nno space");
    }
}

TEST_F(Progress, ATagMeasuresFromItsLatestBeginning) {
    ScriptsTime::_ShowTimeTag("load", "never begun");
    ScriptsTime::BeginTag("load");
    StepSeconds(1);
    ScriptsTime::BeginTag("load");
    StepSeconds(1.5);
    ScriptsTime::_ShowTimeTag("load", "{done}");
    // The second BeginTag discards the first second, so 1.5 and not 2.5 is shown. The tag that was
    // never begun logs nothing, and the braces come out as written.
    EXPECT_THAT(TakeInfos(),
                testing::ElementsAre("<color=#226600>[ScriptsTime:(1.5)]:TAG(load):{done}</color>"));
}

}  // namespace
