/*
 * Keeps the current driver in a Runtime slot that begins with a NullAudioDriver, so sound can be
 * requested before anything is installed.
 */
#include "platform/audio/AudioDriver.h"

#include <utility>

#include "platform/audio/NullAudioDriver.h"
#include "platform/core/Runtime.h"

namespace platform {

namespace {
struct InstalledDriver {
    std::unique_ptr<AudioDriver> Driver = std::make_unique<NullAudioDriver>();
};
}  // namespace

AudioDriver& AudioDriver::Current() {
    return *Runtime::Slot<InstalledDriver>().Driver;
}

void AudioDriver::Install(std::unique_ptr<AudioDriver> driver) {
    // Destroys the driver before, so references from Current must not be kept across this.
    Runtime::Slot<InstalledDriver>().Driver = std::move(driver);
}

}  // namespace platform
