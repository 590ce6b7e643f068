#pragma once

#include <string>
#include <vector>

#include "levels/Layout.h"

namespace levels {

// Reads levels that are drawn as text, as in opening.txt, which explains the signs. Throws for a malformed
// drawing, naming the line.
std::vector<Layout> ReadDrawings(const std::string& text);

}  // namespace levels
