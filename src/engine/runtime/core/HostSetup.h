#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Delegate.h"
#include "platform/scene/SceneObject.h"

namespace Kesmer {

class BasePlane;
class Dravel;
class IPathGather;

// Decides how the data and streaming paths are spelled.
enum class DeviceKind { Desktop, Android, IPhone };

// Everything a game gives the library, in one piece. Only `Host` is required.
struct HostSetup {
    std::shared_ptr<Dravel> Host;
    std::shared_ptr<IPathGather> PathGather;

    // Before each opening of a window.
    platform::Delegate<BasePlane&> ShowWindosCall;
    // After every show and every close.
    platform::Delegate<> UpdatePanel;
    // May make a window's object in place of the object pool.
    std::function<platform::Ref<platform::SceneObject>(const std::string& name)> UICreateExtend;
    // For every object made from a template.
    platform::Delegate<platform::SceneObject&> CreateCall;
    // With the name of a bundle that is downloaded on demand.
    platform::Delegate<const std::string&> BundleDownCall;
    // After a new package has cleared the old bundles.
    platform::Delegate<> NewPackCall;

    // See `FEConfigure`.
    bool IsNoPack = false;
    bool IsLeaker = false;

    std::string ServerAddress = "http://127.0.0.1:8080/server/";
    // Opens the archives of a package; seven decimal digits that must match the build tool's.
    std::string ArchivePassword;
    // What an archive of a package may unpack to, by the sizes its directory states: in all, and as a
    // multiple of its own size beyond a first megabyte. So much space on the disk is kept free besides.
    std::int64_t MostUnpackedBytes = std::int64_t{1} << 30;
    std::int64_t MostUnpackedRatio = 100;
    std::int64_t KeptFreeBytes = std::int64_t{64} << 20;
    // What a download may hold in memory, and what a configuration or list may be when it is read: a server
    // or a file that brings more is refused.
    std::int64_t MostBytesInMemory = std::int64_t{16} << 20;
    // The read-only shipped package; empty for "StreamingAssets" beside the executable.
    std::filesystem::path StreamingFolder;
    DeviceKind Device = DeviceKind::Desktop;
};

}  // namespace Kesmer
