#include <stdexcept>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/storage/ZipArchive.h"
#include "support/TemporaryFolder.h"
#include "support/engine/Package.h"

namespace {

using namespace support;
using namespace testing;

// What the directory states is all that is read of an entry, so a directory that lies cannot fill a disk.
TEST(ArchiveEntry, IsReadNoFurtherThanItsStatedSize) {
    const TemporaryFolder folder;
    const std::string zeros(1 << 20, '\0');
    WriteFile(folder.Path() / "lies.zip", WithStatedSize(ZipOf({{"zeros", zeros}}, "", true), 1000));
    const platform::ZipArchive archive(folder.Path() / "lies.zip");
    EXPECT_THAT(archive.Entries(), ElementsAre(FieldsAre("zeros", 1000u)));

    std::size_t handed = 0;
    const auto read = [&] {
        archive.Stream("zeros", [&](std::string_view block) { handed += block.size(); });
    };
    EXPECT_THAT(read,
                ThrowsMessage<std::runtime_error>(HasSubstr("zeros: inflates past its stated size of 1000")));
    EXPECT_LE(handed, 1000u);
}

}  // namespace
