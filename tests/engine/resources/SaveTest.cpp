/*
 * Pins down the save file format byte by byte and the behaviour of handles, records and the file
 * helpers around it. A file starts with two flag bytes, for binary and for encryption, followed by
 * entries of a key and a value, each behind a four-byte length with the lowest byte first. The
 * expected contents are written out by hand as literals with the s suffix, since they contain zero
 * bytes that would end a plain C string.
 */
#include <filesystem>
#include <system_error>

#include <gmock/gmock.h>

#include "engine/resources/files/FEPath.h"
#include "engine/resources/files/Save_Object.h"
#include "engine/runtime/core/FUniversalFunction.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/storage/Files.h"
#include "support/FullDisk.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace Kesmer;
using namespace platform;
using namespace std::string_literals;
using platform::ReadFile;
using support::WriteFile;
using testing::ElementsAre;
using testing::StartsWith;
using enum FOpenType;

// The type's name is the key of an object that is pushed without one. The default argument also
// lets a Score be made without a value.
struct Score : Save_Object {
    static void Describe(TypeBuilder<Score>& type) { type.Field("best", &Score::best); }
    explicit Score(int value = 0) : best(value) {}

    int best;
};

class Saves : public support::EngineTest {
protected:
    Saves() { TypeRegistry::Add<Score>(); }

    static FSaveHandle Open(FOpenType type = OT_ReadWrite) {
        return FSaveHandle::Create("dir/file", FFilePath::FP_Cache, type);
    }

    // The place on disk that Open's relative name leads to, so tests can read and plant the bytes
    // behind a handle.
    const std::filesystem::path File = DataFolder() / "dir/file";
};

TEST_F(Saves, TheLayoutOfEachFormIsFixed) {
    const struct {
        FOpenType Type;
        // Lengths count bytes, so the one-character key 金 has length 3 in UTF-8. In binary form
        // 258 is 2 + 1 * 256 and is stored as 2, 1, 0, 0. With encryption the flags, keys and
        // lengths stay readable and only the values change.
        std::string Bytes;
    } kForms[] = {
        {OT_Write,
         "\0\0"
         "\5\0\0\0Score"
         "\x08\0\0\0{best=7}"
         "\3\0\0\0金"
         "\x0a\0\0\0{best=258}"s},
        {OT_Binary,
         "\1\0"
         "\5\0\0\0Score"
         "\4\0\0\0\7\0\0\0"
         "\3\0\0\0金"
         "\4\0\0\0\2\1\0\0"s},
        {OT_Binary | OT_Encrypt,
         "\1\1"
         "\5\0\0\0Score"
         "\4\0\0\0\x65\x56\x3c\x2b"
         "\3\0\0\0金"
         "\4\0\0\0\x60\x57\x3c\x2b"s},
    };
    for (const auto& form : kForms) {
        FSaveHandle handle = Open(form.Type | OT_Write);
        handle.PushObject(Score(1));
        handle.PushObject(Score(258), "金");
        // Replaces the Score(1) pushed without a key, so the file holds two entries and not three.
        handle.PushObject(Score(7));
        handle.Save();
        // A second save must rewrite the file, not append to it.
        handle.Save();
        EXPECT_EQ(ReadFile(File), form.Bytes);
        EXPECT_EQ(handle.GetObject<Score>()->best, 7);

        // The file's flags rule, not those of the open.
        FSaveHandle reread = Open();
        EXPECT_EQ(reread.GetObject<Score>("金")->best, 258);
        // Asked twice, because reading an entry must not use it up.
        EXPECT_EQ(reread.GetObject<Score>("金")->best, 258);
        EXPECT_FALSE(reread.GetObject<Score>("missing"));
        reread.Save();
        EXPECT_EQ(ReadFile(File), form.Bytes);
    }
}

TEST_F(Saves, OnlyAOneSetsAFlagAndTheLastEntryOfAKeyCounts) {
    FSaveHandle handle = Open(OT_Write);
    handle.SetBytes(
        "\2\2"
        "\1\0\0\0k\x08\0\0\0{best=1}"
        "\1\0\0\0k\x08\0\0\0{best=2}"s);
    EXPECT_EQ(handle.GetObject<Score>("k")->best, 2);
}

TEST_F(Saves, ADamagedFileIsLoggedAndKeepsTheEntriesBeforeTheDamage) {
    const std::string sound =
        "\0\0"
        "\1\0\0\0k\x08\0\0\0{best=1}"s;
    // Three ways to break off: a length with two of its four bytes, a key length that no file
    // could satisfy, and a whole key followed by a value length far beyond the end.
    for (const std::string& damage : {"\1\0"s, "\xff\xff\xff\xff"s, "\1\0\0\0j\xff\xff\xff\x7f"s}) {
        WriteFile(File, sound + damage);
        const FSaveHandle handle = Open();
        EXPECT_FALSE(handle.IsLoad());
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(File.string() + ":文件加载失败:")));
        EXPECT_EQ(handle.GetObject<Score>("k")->best, 1);
    }
}

TEST_F(Saves, ASaveThatFailsLeavesTheOldFile) {
    WriteFile(File, "\0\0"s);
    FSaveHandle handle = Open();
    handle.PushObject(Score(1));
    {
        // The disk is full for this block only; it has room again before the file is read back.
        const support::FullDisk full;
        EXPECT_THROW(handle.Save(), std::system_error);
    }
    EXPECT_EQ(ReadFile(File), "\0\0"s);
}

TEST_F(Saves, TextAndRawFilesHaveNoEntries) {
    FSaveHandle text = Open(OT_Txt);
    EXPECT_FALSE(text.IsLoad());
    text.PushObject(Score(1), "one");
    // A text file is one bare value without flags or keys. The second object therefore replaces
    // the first despite its other key, and reading succeeds under any key.
    text.PushObject(Score(2), "two");
    text.Save();
    EXPECT_EQ(ReadFile(File), "{best=2}");
    // A text edited by hand may start with a byte order mark and have spaces around its parts.
    WriteFile(File, "\xEF\xBB\xBF{ best = 3 }");
    EXPECT_EQ(Open(OT_Txt).GetObject<Score>("any")->best, 3);

    // Text and binary together mean raw bytes, which pass through unchanged, zeros included.
    FSaveHandle raw = Open(OT_Txt | OT_Binary);
    raw.SetBytes("\0\xff"s);
    raw.Save();
    EXPECT_EQ(Open(OT_Txt | OT_Binary).GetBytes(), "\0\xff"s);
}

TEST_F(Saves, ARecordKeepsItsFirstPathAndTheOtherEntriesOfAFileItRead) {
    const std::string other = "\1\0\0\0k\2\0\0\0{}"s;
    const std::string entry = "\5\0\0\0Score\x08\0\0\0{best=4}"s;
    const std::filesystem::path file = DataFolder() / "Zefra/_Score";
    WriteFile(file, "\0\0"s + other);

    Score score(4);
    // True because the file exists, although it has no entry for a Score; the value stays 4.
    EXPECT_TRUE(score.ReadFile());
    // No such file exists. The call succeeds because the record stays with the path of its first
    // read, which is also where SaveFile writes.
    EXPECT_TRUE(score.ReadFile("elsewhere"));
    score.SaveFile();
    EXPECT_EQ(ReadFile(file), "\0\0"s + other + entry);
    // A record that has not read the file knows nothing of its other entries, so saving it drops
    // them.
    Score(4).SaveFile();
    EXPECT_EQ(ReadFile(file), "\0\0"s + entry);

    Score loaded(9);
    EXPECT_TRUE(loaded.ReadFile());
    EXPECT_EQ(loaded.best, 4);
    EXPECT_FALSE(Score().ReadFile("elsewhere"));
}

TEST_F(Saves, ScramblingGoesByAbsolutePosition) {
    std::vector<std::uint8_t> bytes(72);
    FUniversalFunction::EncryptBytes(bytes, 2);
    // The 2 is a starting position: the two bytes before it stay zero, and the third gets what
    // belongs to index 2 and not to index 0.
    EXPECT_THAT(std::span(bytes).first(3), ElementsAre(0, 0, 0x3c));
    EXPECT_THAT(std::span(bytes).last(3), ElementsAre(0x62, 0x56, 0x3c));
}

TEST_F(Saves, CopyingMakesTheFolderOverwritesAndIgnoresAMissingSource) {
    EXPECT_EQ(FEPath::GetDirectoryName("a\\b\\c.txt"), "a/b");
    const std::filesystem::path source = DataFolder() / "source";
    // The first round has to make the folder, the second has to overwrite the file.
    for (const char* contents : {"first", "second"}) {
        WriteFile(source, contents);
        FEPath::Copy(source, File);
    }
    FEPath::Copy(DataFolder() / "missing", File);
    EXPECT_EQ(ReadFile(File), "second");
    // False for a folder that is already there.
    EXPECT_FALSE(FEPath::CreateDirectory(File.parent_path()));
}

TEST_F(Saves, CopyingNeverWritesThroughALinkInPlaceOfItsDraft) {
    namespace fs = std::filesystem;
    const fs::path source = DataFolder() / "source";
    const fs::path theirs = DataFolder() / "theirs";
    WriteFile(source, "ours");
    fs::create_directories(File.parent_path());
    for (const bool theirsExists : {true, false}) {
        SCOPED_TRACE(theirsExists ? "to a file" : "to nothing");
        fs::remove(theirs);
        if (theirsExists) WriteFile(theirs, "theirs");
        // Copy writes its draft under the target's name with .new added, and the link is planted
        // there. Since create_symlink throws if the name is taken, the second round also shows
        // that the first left no draft behind.
        fs::create_symlink(theirs, fs::path(File) += ".new");
        FEPath::Copy(source, File);
        // Writing through the link would change the file in the first round and create one in the
        // second.
        EXPECT_EQ(fs::exists(theirs) ? ReadFile(theirs) : "nothing", theirsExists ? "theirs" : "nothing");
        // symlink_status does not follow links, so a link that had been moved into place would be
        // noticed.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File)));
        EXPECT_EQ(ReadFile(File), "ours");
    }
}

}  // namespace
