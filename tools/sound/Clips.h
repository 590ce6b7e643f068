#pragma once

#include <string_view>
#include <vector>

#include "Mix.h"

namespace sound {

// One file of resources/Sound, and how to make it.
struct Clip {
    std::string_view Name;
    Mix (*Render)();
};

std::vector<Clip> MusicClips();
std::vector<Clip> EffectClips();

}  // namespace sound
