#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/files/Save_Object.h"
#include "platform/core/types/TypeOf.h"

namespace Kesmer {

// What an installation remembers from launch to launch.
class ZefraApp : public Save_Object {
public:
    static void Describe(platform::TypeBuilder<ZefraApp>& type);

    // How many start-up checks have run.
    int appTimes = 0;
    // The digest of the micro-client archive that was installed last.
    std::string microMD5;
};

// The on-demand bundles that are known to be present.
class DynamicDown : public Save_Object {
public:
    static void Describe(platform::TypeBuilder<DynamicDown>& type);

    void Clear();
    // Whether the bundle is present. One that is not is noted in `PreDowns`.
    bool IsAndDown(const std::string& fileName);

    // `DownFiles` as it was at the first call.
    const std::set<std::string>& FileMap();
    const std::set<std::string>& PreDowns() const { return _PreDowns; }

    int VersionId = 0;
    // Whether all of them are.
    bool OverDown = false;
    std::vector<std::string> DownFiles;

private:
    std::optional<std::set<std::string>> _FileMap;
    std::set<std::string> _PreDowns;
};

}  // namespace Kesmer
