#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/Entity/IContexHelp.h"

// The rules of laying and breaking a road. An order that cannot be carried out is dropped without a word.

namespace SmallGame::LinkUtils {

// Whether camp `flag` may give orders to tower p1. Flag 0 always may.
bool IsContain(GameContex& contex, const std::string& p1, int flag);

void UseLink(IContexHelp& help, const std::string& p, const std::string& toP);

// Reports the break even when there was no such road: a capture or a freeze empties the list first, and the
// display learns of it only here.
void UseBreak(GameContex& contex, const std::string& p, const std::string& toP);

}  // namespace SmallGame::LinkUtils
