#pragma once

#include <any>
#include <vector>

namespace Kesmer {

// What an event, a window or a scene is handed: any values, agreed on by sender and receiver.
using Arguments = std::vector<std::any>;

}  // namespace Kesmer
