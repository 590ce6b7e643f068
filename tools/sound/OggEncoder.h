#pragma once

#include <string>

#include "Mix.h"

namespace sound {

// The bytes of an Ogg Vorbis file. The same mix always gives the same bytes.
std::string EncodeOgg(const Mix& mix);

}  // namespace sound
