#include "platform/Platform.h"

namespace platform {

void RegisterPlatform() {}

}  // namespace platform
