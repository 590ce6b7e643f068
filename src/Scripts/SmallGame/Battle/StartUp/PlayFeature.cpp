/*
 * Turns frame time into whole ticks and runs every feature in each of them, in the order they were
 * added. Features are added first, then Init, then Update once a frame; OnDestroy ends the battle
 * and empties the shared context.
 */
#include "Scripts/SmallGame/Battle/StartUp/PlayFeature.h"

#include <stdexcept>
#include <utility>

#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/Utils/TimeUtils.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace SmallGame {

using namespace platform;

PlayFeature& PlayFeature::AddFeature(std::unique_ptr<Varnel::Feature> ft) {
    m_feature.push_back(std::move(ft));
    return *this;
}

void PlayFeature::Init() {
    for (const auto& feature : m_feature) feature->OnInit();
}

void PlayFeature::Update() {
    if (TimeUtils::IsStop()) {
        // Time saved up before a stop is dropped, so the battle does not jump ahead when it
        // resumes.
        m_curTime = 0;
        return;
    }
    float step = TimeUtils::FrameTime();
    m_curTime += Time::Delta();
    // The comparison is strict: with a step of 0.25 and 0.75 saved up, two ticks run and 0.25
    // waits for the next frame. The step must be above zero for the loop to end.
    while (m_curTime > step) {
        m_curTime -= step;
        ServerFeatureUpdate();
    }

    if (Input::KeyWentDown(Key::F1)) step *= 0.5f;
    if (Input::KeyWentDown(Key::F2)) step *= 2;
    TimeUtils::SetFrameTime(step);
}

void PlayFeature::ServerFeatureUpdate() {
    m_isInTick = true;
    // Resets the flag when a system throws too; otherwise OnDestroy would refuse from then on.
    const ScopeExit leaveTick([this] { m_isInTick = false; });
    for (const auto& feature : m_feature) {
        feature->Update();
        feature->Clearup();
    }
}

void PlayFeature::OnDestroy() {
    if (m_isInTick) throw std::logic_error("A battle cannot be torn down from inside its own tick");
    for (const auto& feature : m_feature) {
        feature->OnDestroy();
        feature->Clear();
    }
    // The systems point into the blackboard that is about to be emptied.
    m_feature.clear();
    TimeUtils::ResetTime();
    Contexs::Ins().Clear();
}

}  // namespace SmallGame
