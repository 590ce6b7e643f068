/*
 * Holds a cursor's place by sharing ownership of its node; moves to another node pass through
 * StandOn.
 */
#include "Scripts/ObjjData/IChangeEnumerator.h"

namespace ObjE {

IChangeEnumerator::IChangeEnumerator(const DicLink& list) : m_dicLink(list) {
    StandOn(list.First());
}

void IChangeEnumerator::Reset() {
    m_currentNode.reset();
    m_isEnuming = false;
}

void IChangeEnumerator::CheckChange(const void* item) {
    // With A, B, C, losing B steps back to A, so C follows. Losing A leaves no node; the cleared
    // flag makes B be yielded, not skipped.
    if (m_currentNode && m_currentNode->Item.get() == item && !StandOn(m_currentNode->Previous))
        m_isEnuming = false;
}

bool IChangeEnumerator::Enter() {
    return m_currentNode || StandOn(m_dicLink.First());
}

bool IChangeEnumerator::Advance() {
    return StandOn(m_currentNode->Next);
}

bool IChangeEnumerator::StandOn(DicLink::Node* node) {
    m_currentNode = node ? node->shared_from_this() : nullptr;
    return node != nullptr;
}

}  // namespace ObjE
