/*
 * Steps a cursor within two limits, its own count per walk and the budget behind the calculator.
 */
#include "Scripts/ObjjData/AsynGroupEnumerable.h"

namespace ObjE {

AsynGroupEnumerable::AsynGroupEnumerable(const DicLink& list, int ghz, IGhzCalculator& ghzor)
    : IChangeEnumerator(list), m_ghz(ghz), m_ghzor(ghzor) {}

bool AsynGroupEnumerable::MoveNext() {
    if (!Enter() || ++m_currentGhz > m_ghz || m_ghzor.IsOverGhz()) return false;
    if (m_ghzor.IsRepeat() && !m_isEnuming) return false;
    m_ghzor.addStep();
    // A new sweep yields the entity already stood on; later steps advance first.
    m_isEnuming = !m_isEnuming || Advance();
    return m_isEnuming;
}

void AsynGroupEnumerable::Reset() {
    NoDisposeReset();
    Dispose();
}

}  // namespace ObjE
