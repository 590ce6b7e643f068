#pragma once

#include <memory>

#include "engine/runtime/core/HostSetup.h"
#include "engine/runtime/objects/UnitObject.h"
#include "support/RuntimeTest.h"
#include "support/engine/TestHost.h"

namespace support {

// A runtime in which the engine library runs under a `TestHost`, in no-pack mode and with its root object in
// the scene. Packed files and extra resources are looked for in tests/data/engine.
class EngineTest : public RuntimeTest {
protected:
    EngineTest() { StartEngine(); }

    // With a new host; also for use after `RestartRuntime`.
    void StartEngine();
    // Installs `Hosting` again, after a test has changed it.
    void Reinstall() const;

    // A new object at the top of the scene, with a `T` on it.
    template <class T = Kesmer::UnitObject>
    static platform::Ref<T> Spawn(const std::string& name = "Owner") {
        return platform::SceneObject::Create(name)->AddComponent<T>();
    }

    std::shared_ptr<TestHost> Host;
    Kesmer::HostSetup Hosting;
};

}  // namespace support
