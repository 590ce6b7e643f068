#pragma once

#include <utility>

#include "Scripts/ObjjData/IChangeEnumerator.h"

namespace ObjE {

// The plain cursor. After a complete walk the next one begins at the first entity; after a walk
// left early it begins with the entity on which that one stopped.
class GroupEnumerable final : public IChangeEnumerator {
public:
    using IChangeEnumerator::IChangeEnumerator;

    bool MoveNext() override { return Enter() && (!std::exchange(m_isEnuming, true) || Advance()); }
    void Dispose() override { m_isEnuming = false; }
};

}  // namespace ObjE
