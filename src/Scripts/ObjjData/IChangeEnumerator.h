#pragma once

#include <memory>

#include "Scripts/ObjjData/DicLink.h"

namespace ObjE {

// A position in an entity list that the list can repair when an entity leaves. A walk is MoveNext
// until it answers false, then Dispose, also when it is left early.
class IChangeEnumerator {
public:
    explicit IChangeEnumerator(const DicLink& list);
    virtual ~IChangeEnumerator() = default;

    int Count() const { return m_dicLink.Count(); }
    // Null when the cursor stands on nothing.
    std::shared_ptr<void> Current() const { return m_currentNode ? m_currentNode->Item : nullptr; }

    virtual bool MoveNext() = 0;
    virtual void Dispose() = 0;
    virtual void Reset();

    // Steps back from an item that is about to be removed, so that its successor comes next.
    void CheckChange(const void* item);

protected:
    // Takes the first entity when the cursor stands on none; false when the list is empty.
    bool Enter();
    // Moves to the next entity; false, and standing on none, at the end of the list.
    bool Advance();

    bool m_isEnuming = false;

private:
    bool StandOn(DicLink::Node* node);

    const DicLink& m_dicLink;
    std::shared_ptr<DicLink::Node> m_currentNode;
};

}  // namespace ObjE
