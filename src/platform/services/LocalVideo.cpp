/*
 * Plays a placeholder video as a routine over an instantiated template, reports each stage to the
 * listener, and tears itself down through Dispose when the close button is clicked.
 */
#include "platform/services/LocalVideo.h"

#include "platform/core/text/NumberText.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Label.h"

namespace platform {

void LocalVideo::Show() {
    // A second call while the screen is up must not start another countdown.
    if (m_screen) return;
    m_screen = Resources::Require<Template>("Services/LocalVideo")->Instantiate();
    m_playing = Routines::Start(*this, Play());
}

void LocalVideo::Dispose() {
    // The listener goes first, so that nothing reaches it from here on. The routine stops before
    // the screen it works on is destroyed.
    m_listener.reset();
    m_playing.Stop();
    if (m_screen) m_screen->Destroy();
}

Routine LocalVideo::Play() {
    co_await NextFrame();
    if (m_listener) m_listener->OnShown();

    const Ref<SceneObject> countdown = m_screen->FindDescendant("Countdown");
    // Shows 3, 2 and 1, each for a second.
    for (int left = kSeconds; left > 0; --left) {
        countdown->GetComponentInChildren<Label>()->SetText(NumberText::Write(left));
        co_await WaitRealSeconds(1);
    }
    countdown->SetActive(false);

    const Ref<SceneObject> close = m_screen->FindDescendant("VideoCloseBtn");
    close->GetComponent<Button>()->Clicked.Add({this, &LocalVideo::Close});
    close->SetActive(true);
    if (m_listener) m_listener->OnCompleted();
    // Tested again, because the listener may have disposed of the video in the call before.
    if (m_listener) m_listener->OnRewardArrived(true, 0, "");
}

void LocalVideo::Close() {
    // The listener is free to drop the last reference to this video.
    const auto self = shared_from_this();
    // Dispose clears the member, so a copy is needed to report the closing afterwards.
    const auto listener = m_listener;
    Dispose();
    if (listener) listener->OnClosed();
}

}  // namespace platform
