#pragma once

#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/TextInput.h"
#include "platform/ui/widgets/Toggle.h"

// The game's own names for the plain widgets, by which panels look them up.
namespace Game {

class XImage : public platform::Image {};
class XInput : public platform::TextInput {};
class XText : public platform::Label {};
class XToggle : public platform::Toggle {};

}  // namespace Game
