#pragma once

namespace Game {

// The place for a loader of separately delivered resources. Nothing is delivered that way yet.
class AddressablesHelper {};

}  // namespace Game
