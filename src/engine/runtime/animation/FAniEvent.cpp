#include "engine/runtime/animation/FAniEvent.h"

#include "platform/animation/Animator.h"

namespace Kesmer {

using namespace platform;

void FAniEvent::OnWake() {
    GetComponent<Animator>()->EventReached.Add({this, &FAniEvent::_MyAnimatorEvent});
}

void FAniEvent::_MyAnimatorEvent(const AnimationEvent& event) {
    if (event.Function == EVENTNAME) CallEvent(event.Parameter);
}

}  // namespace Kesmer
