#pragma once

namespace Kesmer {

// Marks the library's data objects, so that a message can carry any of them.
class UnitData {
public:
    virtual ~UnitData() = default;
};

}  // namespace Kesmer
