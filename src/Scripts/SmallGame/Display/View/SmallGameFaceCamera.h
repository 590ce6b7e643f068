#pragma once

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/Event/Events.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Component.h"

namespace SmallGame {

// Turns its object to the camera that a change of view announces.
class SmallGameFaceCamera : public platform::Component {
protected:
    void OnWake() override {
        ::Game::EventManger::Instance().Register<::Game::CamreaViewChangeEvent>(
            {this, &SmallGameFaceCamera::OnViewChange});
    }

private:
    void OnViewChange(const ::Game::CamreaViewChangeEvent& event) {
        Object().LookAt(event.Camera->Object().Position());
    }
};

}  // namespace SmallGame
