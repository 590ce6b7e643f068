#pragma once

#include "Scripts/ObjjData/IChangeEnumerator.h"
#include "Scripts/ObjjData/IGhzCalculator.h"

namespace ObjE {

// The time-sliced cursor. One walk yields at most its share of entities and stops early when the
// world's budget is spent; the next walk continues the sweep. A new sweep begins only in the first
// pass of a world update.
class AsynGroupEnumerable final : public IChangeEnumerator {
public:
    AsynGroupEnumerable(const DicLink& list, int ghz, IGhzCalculator& ghzor);

    bool MoveNext() override;
    void Dispose() override { m_currentGhz = 0; }
    void Reset() override;
    // Drops the sweep but keeps the count of the walk under way.
    void NoDisposeReset() { IChangeEnumerator::Reset(); }

private:
    int m_ghz;
    int m_currentGhz = 0;
    IGhzCalculator& m_ghzor;
};

}  // namespace ObjE
