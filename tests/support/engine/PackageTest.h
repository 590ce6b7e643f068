#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/routines/Routines.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Package.h"
#include "support/engine/TestServer.h"

namespace support {

// The engine library in packed mode, with a streaming folder and a server that are empty at first.
class PackageTest : public EngineTest {
protected:
    PackageTest() { UsePackages(); }

    // As after a crash.
    void Relaunch();

    // Steps frames for as long as the server and the unzip worker need. Throws if that is for ever.
    static void StepUntil(const std::function<bool()>& isReached);
    static platform::RoutineHandle Start(platform::Routine routine);
    static void Finish(platform::Routine routine);

    // "" for a file that the writable folder lacks.
    std::string Installed(const std::string& fileName) const;
    FileSet AllInstalled() const;
    // The same without what an update has staged and not yet moved in.
    FileSet InstalledVersion() const;
    // The name needs escaping in an address.
    std::filesystem::path StreamingFolder() const { return m_shipped.Path() / "游戏 #1 100%"; }

    // "<none>" when the bundles have no such text.
    static std::string TextInBundles(const std::string& pathName);

    TestServer Server;

private:
    void UsePackages();

    TemporaryFolder m_shipped;
};

}  // namespace support
