#pragma once

#include "platform/scene/Component.h"

namespace SmallGame {

// A scene component without data or behaviour.
class DataContain : public platform::Component {};

}  // namespace SmallGame
