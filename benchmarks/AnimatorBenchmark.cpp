/*
 * Times Frame::Step alone: the soldiers, their limbs and the one controller they share are built
 * before the timed loop. Its argument is the number of soldiers, so 500 makes 2500 scene objects.
 */
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/animation/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Frame.h"

namespace {

using namespace platform;

constexpr const char* kLimbs[] = {"Body", "LeftLeg", "RightLeg", "Weapon"};

std::shared_ptr<AnimatorController> Walking() {
    const auto clip = std::make_shared<AnimationClip>();
    clip->Length = 0.4f;
    clip->Loop = true;
    for (const char* limb : kLimbs) {
        // The last key repeats the first, {30, 0, 0} at 0 and at 0.4, the clip's length, so the
        // swing loops without a jump.
        clip->Tracks.push_back(
            {.Target = limb, .Rotation = {{0, {30, 0, 0}}, {0.2f, {-30, 0, 0}}, {0.4f, {30, 0, 0}}}});
    }
    const auto controller = std::make_shared<AnimatorController>();
    controller->States.push_back({.Name = "walk", .Clip = clip});
    return controller;
}

// One frame of so many soldiers, each swinging four limbs.
void AnimatorFrame(benchmark::State& state) {
    const Runtime runtime;
    const auto controller = Walking();
    for (int i = 0; i < state.range(); ++i) {
        const Ref<SceneObject> soldier = SceneObject::Create("Soldier");
        // The limbs take their names from the array that also names the track targets.
        for (const char* limb : kLimbs) SceneObject::Create(limb, soldier);
        soldier->AddComponent<Animator>()->SetController(controller);
    }
    for (auto _ : state) Frame::Step(1.0 / 60);
}
BENCHMARK(AnimatorFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
