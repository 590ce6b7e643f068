/*
 * Turns a seeded random source into gestures and device mishaps. Act picks a mood, a frame length
 * and one action. The actions press, move and release the pointer and let time pass through Wait,
 * which steps the frames, reports each one and now and then slips in a Disturb. Every choice draws
 * from the same generator, so adding, removing or reordering a draw changes all that follows for a
 * given seed.
 */
#include "abuse/Monkey.h"

#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include "Scripts/Client.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/Skill/SmallGameSkillIcon.h"
#include "platform/core/WallClock.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/widgets/Control.h"
#include "support/UiDriver.h"
#include "support/game/GameTest.h"

namespace support {

using namespace platform;

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

constexpr std::array kFrameSeconds{1.0 / 144, 1.0 / 60, 1.0 / 30, 1.0 / 20, 1.0 / 10};
// These last for a single frame, as Disturb passes them straight to Step and leaves m_frameSeconds
// alone.
constexpr std::array kOddFrameSeconds{0.0, 1e-6, 0.3, 2.0, 45.0, 4000.0};
// In seconds, with values just below and exactly on the borders of a minute and a day.
constexpr std::array kClockJumps{1, 59, 301, kHour, kDay - 1, kDay, 9 * kDay, 400 * kDay};
const Vec2Int kWindowSizes[] = {{540, 960}, {1080, 1920}, {1080, 2400}, {333, 777},
                                {200, 200}, {1920, 1080}, {3000, 200},  {200, 1400}};

bool IsCoolingDown() {
    return !GameTest::Battle().World().GetAllEntity<SmallGame::SkillCoolDown>().empty();
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, std::function<void()> afterFrame)
    : m_random(seed), m_afterFrame(std::move(afterFrame)) {}

void Monkey::Act() {
    // The mood is drawn anew about once in a hundred acts. Fighting is listed twice, so it comes
    // up half of the time.
    if (m_random.Chance(0.01f))
        m_mood = Pick(std::array{Mood::Fighting, Mood::Fighting, Mood::Idle, Mood::Frantic});
    if (m_random.Chance(0.03f)) m_frameSeconds = Pick(kFrameSeconds);

    const bool isInBattle = !Game::Client::Instance()->IsOver;
    if (m_mood == Mood::Frantic || m_random.Chance(isInBattle ? 0.1f : 0.3f)) {
        ActAtRandom();
    } else if (isInBattle && IsReachable("F_SpeedBtn")) {
        // When F_SpeedBtn cannot be reached during a battle, the branch below presses some
        // reachable button instead of aiming at towers.
        ActInBattle();
    } else {
        PressButton();
    }
    // Without a rest, the next gesture is queued behind this one's release.
    if (m_mood != Mood::Frantic || m_random.Chance(0.5f)) Wait(m_random.Range(1, 8));
}

void Monkey::ActInBattle() {
    if (m_mood == Mood::Idle) return Dither();
    if (m_random.Chance(0.03f)) return PressButton();
    // While a cooldown runs, the chance is not even drawn and the monkey attacks. Otherwise six in
    // ten of these acts are casts.
    !IsCoolingDown() && m_random.Chance(0.6f) ? CastSkill() : Attack();
}

void Monkey::ActAtRandom() {
    const auto somewhere = [this] {
        if (m_random.Chance(0.5f)) return AnyTower();
        // Half of the points are towers, 15 percent are buttons and 35 percent lie anywhere. With
        // no reachable button the origin is used.
        return m_random.Chance(0.3f) ? AnyButton().value_or(Vec2(0)) : AnyPoint();
    };
    const Vec2 from = somewhere();
    // The upper end is excluded, so the draw gives 0 to 5: the first four cases get one part in
    // six each and the drag gets two.
    switch (m_random.Range(0, 6)) {
        case 0:
            return PressButton();
        case 1:
            return CastSkill();
        case 2:
            Input::MovePointer(from);
            return Input::TurnWheel(m_random.Range(-20.0f, 20.0f));
        case 3:
            return Tap(from);
        default:
            return Drag(from, somewhere());
    }
}

// Strikes between any two frames, so also in the middle of a gesture.
void Monkey::Disturb() {
    switch (m_random.Range(0, 4)) {
        case 0: {
            const Vec2Int size = Pick(kWindowSizes);
            return Screen::SetSize(size.x, size.y);
        }
        case 1:
            // No frame is stepped between pausing and resuming, so the game has to cope with both
            // at once.
            platform::Frame::SetPaused(true);
            return platform::Frame::SetPaused(false);
        case 2: {
            const int direction = m_random.Chance(0.5f) ? 1 : -1;
            const std::int64_t moment = WallClock::UnixSeconds() + direction * Pick(kClockJumps);
            return WallClock::SetManual(moment, std::chrono::hours(Pick(std::array{0, 0, 0, 8, -11})));
        }
        default:
            // Wait is not used here because it may call Disturb again. The callback is therefore
            // run by hand, or this frame would go unchecked.
            platform::Frame::Step(Pick(kOddFrameSeconds));
            return m_afterFrame();
    }
}

void Monkey::Attack() {
    const std::vector<Stroke> attacks = GameTest::OpenAttacks();
    // With nothing to attack, time still has to pass, or the battle would stand still.
    if (attacks.empty()) return Wait(15);
    const Stroke attack = Pick(attacks);
    if (m_random.Chance(0.7f)) return Drag(attack.From, attack.To);
    Tap(attack.From);
    Tap(attack.To);
}

// Holds on to a skill or a tower without using it, so that a lost battle ends in the middle of a gesture.
void Monkey::Dither() {
    const auto icons = Scene::FindAll<SmallGame::SmallGameSkillIcon>();
    const bool isAim = !icons.empty() && m_random.Chance(0.5f);
    Input::PressPointer(isAim ? ScreenCenterOf(Pick(icons)->Object()) : AnyTower());
    // Sixty frames are one second at the default frame length but six seconds at a tenth of a
    // second each.
    Wait(60);
    Input::ReleasePointer(Vec2(0));
    Wait(1);
}

// Casts are few, since one cools all skills down, so the skills take turns. A miss costs nothing.
void Monkey::CastSkill() {
    const auto icons = Scene::FindAll<SmallGame::SmallGameSkillIcon>();
    if (icons.empty()) return;
    // The count wraps around the icons: with three of them, casts 0, 1, 2 and 3 use icons 0, 1, 2
    // and 0.
    const Vec2 icon = ScreenCenterOf(icons[m_casts % icons.size()]->Object());
    const bool wasReady = !IsCoolingDown();
    Drag(icon, AnyTower());
    // The turn passes on only when this drag started a cooldown. The small extra chance moves on
    // from an icon that cannot be cast, which would otherwise block the others for good.
    if (wasReady && (IsCoolingDown() || m_random.Chance(0.03f))) ++m_casts;
}

void Monkey::PressButton() {
    const std::optional<Vec2> button = AnyButton();
    if (!button) return;
    // The point is found once, so the repeated taps hit whatever lies there by then.
    Tap(*button);
    while (m_random.Chance(0.15f)) Tap(*button);
}

void Monkey::Tap(Vec2 point) {
    Input::PressPointer(point);
    // Waiting 0 frames puts press and release into the same frame, and 2 is the longest hold.
    Wait(m_random.Range(0, 3));
    Input::ReleasePointer(point);
    Wait(1);
}

// From a flick within one frame to a hold that may outlast the battle.
void Monkey::Drag(Vec2 from, Vec2 to) {
    Input::PressPointer(from);
    const int moves = m_random.Range(0, 5);
    for (int move = 1; move <= moves; ++move) {
        Wait(1);
        // With four moves the pointer stops at 0.25, 0.5, 0.75 and 1 of the way. With none the
        // loop is skipped, so nothing is divided by zero and the release alone carries the pointer
        // to the end.
        Input::MovePointer(glm::mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    Wait(m_random.Chance(0.05f) ? 60 : m_random.Range(0, 3));
    Input::ReleasePointer(to);
    Wait(1);
}

void Monkey::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // A mishap may step a frame of its own, so the given number is the least that passes.
        if (m_random.Chance(0.01f)) Disturb();
        platform::Frame::Step(m_frameSeconds);
        m_afterFrame();
    }
}

// A held pointer can leave the window.
Vec2 Monkey::AnyPoint() {
    // A margin of 5 reaches five window sizes beyond each edge, so coordinates run from -5 to 6
    // times the size.
    const float margin = m_random.Chance(0.1f) ? 5 : 0;
    return Screen::Size() * Vec2{m_random.Range(-margin, 1 + margin), m_random.Range(-margin, 1 + margin)};
}

Vec2 Monkey::AnyTower() {
    // The battle must hold at least one tower, as Pick indexes the list without checking for an
    // empty one.
    return GameTest::ScreenPointOf(*Pick(GameTest::Battle().GetTowers()));
}

std::optional<Vec2> Monkey::AnyButton() {
    std::vector<Ref<Control>> controls = Scene::FindAll<Control>();
    while (!controls.empty()) {
        const Ref<Control> control = Pick(controls);
        if (IsReachable(control->Object())) return ScreenCenterOf(control->Object());
        // Each unreachable control is struck off, so the search ends after at most one try per
        // control, and every reachable one is equally likely.
        std::erase(controls, control);
    }
    return std::nullopt;
}

}  // namespace support
