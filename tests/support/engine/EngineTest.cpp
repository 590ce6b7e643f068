/*
 * Starts the engine library under a fresh host: types are registered and the hosting fields filled
 * before the install, and the root object is created after it.
 */
#include "support/engine/EngineTest.h"

#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/core/ZefraManager.h"

namespace support {

void EngineTest::StartEngine() {
    Kesmer::RegisterEngine();
    UseResourcesFrom(TestData("engine"));
    Host = std::make_shared<TestHost>();
    Host->EditorFolder = TestData("engine");
    Hosting = {.Host = Host, .PathGather = Host, .IsNoPack = true};
    Reinstall();
    Host->CreateRoot();
}

void EngineTest::Reinstall() const {
    Kesmer::ZefraManager::Install(Hosting);
}

}  // namespace support
