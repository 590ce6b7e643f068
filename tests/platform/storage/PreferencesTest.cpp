/*
 * Checks that preferences reach the disk at every change and survive damage, a full disk and a
 * second running game. The store keeps preferences.json and a .spare copy, writes each through a
 * .new draft, and sets unreadable files aside as .damaged-N. Tests plant or read these files
 * directly, and RestartRuntime makes the store load them afresh. Errors that are logged and not
 * thrown are collected with TakeErrors.
 */
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/RuntimeTest.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferenceStore : public support::RuntimeTest {
protected:
    std::filesystem::path File(const std::string& suffix = "") const {
        return DataFolder() / ("preferences.json" + suffix);
    }
};

TEST_F(PreferenceStore, ValuesSurviveACrash) {
    // Quotes, a backslash, a line break and a character outside ASCII all need correct escaping or
    // encoding to come back unchanged.
    const std::string record = "{\"名\": \"a\\\\b\"}\n";
    Preferences::SetString("record", record);
    Preferences::SetString("seed", "replaced by a number");
    // Replaces the string under the same key, type included. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int before the minus applies.
    Preferences::SetInt("seed", -2147483647 - 1);
    // Nothing asks for a save first, so each Set must already have written its value.
    RestartRuntime();

    EXPECT_EQ(Preferences::GetString("record"), record);
    EXPECT_EQ(Preferences::GetInt("seed"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetInt("absent", 7), 7);
    // A value of the other type counts as absent and gives the fallback.
    EXPECT_EQ(Preferences::GetInt("record", 7), 7);
    EXPECT_EQ(Preferences::GetString("seed", "none"), "none");
}

TEST_F(PreferenceStore, ADamagedFileIsKeptAsideAndNothingIsLost) {
    Preferences::SetInt("gold", 1);
    // The second write matters: a spare that lagged one change behind would bring back 1 instead
    // of 2.
    Preferences::SetInt("gold", 2);
    // Besides broken JSON these include valid JSON of the wrong shape, a fraction, a number beyond
    // the int range (2 to the power 32), and nesting deep enough to exhaust the stack of a
    // recursive parser.
    const std::string damages[] = {"",
                                   R"({"gold": )",
                                   "[1]",
                                   R"({"gold": 1.5})",
                                   R"({"gold": 4294967296})",
                                   std::string(64, '\0'),
                                   std::string(100000, '[')};
    int count = 0;
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 30));
        ReplaceFile(File(), damage);
        RestartRuntime();

        EXPECT_EQ(Preferences::GetInt("gold"), 2);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json is damaged")));
        // The number rises with each damaged file, so earlier ones are not overwritten.
        EXPECT_EQ(ReadFile(File(".damaged-" + std::to_string(++count))), damage);
        // No Set has run since the damage, so recovery itself must have rewritten the main file
        // from the spare.
        EXPECT_EQ(ReadFile(File()), ReadFile(File(".spare")));
    }
}

TEST_F(PreferenceStore, WithBothCopiesDamagedItStartsEmptyAndKeepsThem) {
    ReplaceFile(File(), "first");
    ReplaceFile(File(".spare"), "second");
    // The files are planted before the first use, and this call is what loads them. Each damaged
    // copy logs its own error.
    EXPECT_EQ(Preferences::GetInt("gold", -1), -1);
    EXPECT_EQ(TakeErrors().size(), 2U);

    Preferences::SetInt("gold", 1);
    EXPECT_EQ(ReadFile(File(".damaged-1")), "first");
    EXPECT_EQ(ReadFile(File(".spare.damaged-1")), "second");
}

TEST_F(PreferenceStore, AFailedWriteLeavesTheOldFileAndIsMadeUpForByTheNext) {
    Preferences::SetInt("gold", 1);
    const std::string before = ReadFile(File());
    {
        // The disk is full only inside this block, so the later write can succeed.
        const support::FullDisk full;
        Preferences::SetInt("gold", 2);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
    EXPECT_EQ(ReadFile(File()), before);
    // The unfinished draft must be gone as well, not just the old file intact.
    EXPECT_FALSE(std::filesystem::exists(File(".new")));

    // Gold is not set again: writing energy stores all values in memory, including the 2 that
    // failed to reach the disk.
    Preferences::SetInt("energy", 5);
    RestartRuntime();
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
}

TEST_F(PreferenceStore, ADraftThatIsALinkIsReplacedAndWhatItPointsAtIsLeftAlone) {
    namespace fs = std::filesystem;
    const support::TemporaryFolder elsewhere;
    const fs::path target = elsewhere.Path() / "theirs";
    int gold = 0;
    for (const char* draft : {".new", ".spare.new"}) {
        for (const bool targetExists : {true, false}) {
            SCOPED_TRACE(
                fmt::format("{}, to a file that {}", draft, targetExists ? "exists" : "is not there"));
            // Clears the target left by the previous pass. Without a target the link dangles, and
            // writing through it would create the file.
            fs::remove(target);
            if (targetExists) support::WriteFile(target, "theirs");
            fs::create_symlink(target, File(draft));
            Preferences::SetInt("gold", ++gold);

            EXPECT_EQ(fs::exists(target) ? ReadFile(target) : "nothing", targetExists ? "theirs" : "nothing");
            // symlink_status looks at the entry itself. Renaming the link into place would pass a
            // plain exists check but leave a link here.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File(".spare"))));
            EXPECT_FALSE(fs::exists(fs::symlink_status(File(draft))));
            RestartRuntime();
            EXPECT_EQ(Preferences::GetInt("gold"), gold);
        }
    }
}

TEST_F(PreferenceStore, ASecondGameIsRefusedUntilTheFirstHasEnded) {
    {
        const DataFolderLock firstGame(DataFolder());
        // The lock lasts until the end of the block, so Open must fail now and succeed straight
        // after.
        EXPECT_THAT(Preferences::Open, ThrowsMessage<std::runtime_error>(HasSubstr("Another game")));
    }
    EXPECT_NO_THROW(Preferences::Open());
    // Open keeps the lock it took, and even the same process cannot take it twice.
    EXPECT_THROW(DataFolderLock{DataFolder()}, std::runtime_error);
}

TEST_F(PreferenceStore, AFolderThatCannotBeMadeIsNamed) {
    // A plain file stands where a parent folder is needed, so "file/saves" cannot be created.
    ReplaceFile(DataFolder() / "file", "");
    EXPECT_THAT([&] { DataFolderLock{DataFolder() / "file/saves"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("file/saves")));
}

}  // namespace
}  // namespace platform
