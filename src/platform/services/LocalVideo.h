#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/core/routines/Routines.h"
#include "platform/services/RewardVideo.h"

namespace platform {

class SceneObject;

// Stands in for a video: the template "Services/LocalVideo" covers the screen and takes all input, counts
// down in real time and then offers its close button. It never offers a second video.
class LocalVideo : public RewardVideo, public Tracked, public std::enable_shared_from_this<LocalVideo> {
public:
    static constexpr int kSeconds = 3;

    explicit LocalVideo(std::string slotId) : m_slotId(std::move(slotId)) {}

    void SetInteractionListener(std::shared_ptr<VideoInteractionListener> listener) override {
        m_listener = std::move(listener);
    }
    void SetPlayAgainListener(std::shared_ptr<VideoInteractionListener>) override {}
    void SetPlayAgainController(std::shared_ptr<PlayAgainController>) override {}

    void Show() override;
    void Dispose() override;

    MediationPrice Price() const override { return {"local", m_slotId, "0"}; }

private:
    Routine Play();
    void Close();

    std::string m_slotId;
    std::shared_ptr<VideoInteractionListener> m_listener;
    Ref<SceneObject> m_screen;
    RoutineHandle m_playing;
};

}  // namespace platform
