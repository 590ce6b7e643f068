/*
 * Plays a list of lessons as one routine. Run prepares a lesson through Begin and then sleeps
 * frame by frame until the game-over handler has put a result into `m_outcome`, the one piece of
 * state that links the two. A win moves on to the next lesson, while a loss plays the same one
 * again from Begin. The handler is added before the routine starts, so the first result cannot
 * slip past it.
 */
#include "Scripts/SmallGame/Display/Tutorial/TutorialScript.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/ui/widgets/Label.h"

using namespace platform;

namespace SmallGame {

void TutorialScript::Tower::Describe(TypeBuilder<Tower>& type) {
    type.Field("Name", &Tower::Name)
        .Field("Kind", &Tower::Kind)
        .Field("Camp", &Tower::Camp)
        .Field("Level", &Tower::Level);
}

void TutorialScript::Lesson::Describe(TypeBuilder<Lesson>& type) {
    type.Field("Hint", &Lesson::Hint)
        .Field("Wave", &Lesson::Wave)
        .Field("Towers", &Lesson::Towers)
        .Field("GuidePath", &Lesson::GuidePath);
}

void TutorialScript::Describe(TypeBuilder<TutorialScript>& type) {
    type.Field("MapPath", &TutorialScript::MapPath)
        .Field("GuideName", &TutorialScript::GuideName)
        .Field("GuideSpeed", &TutorialScript::GuideSpeed)
        .Field("Lessons", &TutorialScript::Lessons)
        .Field("HintLabel", &TutorialScript::HintLabel)
        .Field("WinText", &TutorialScript::WinText)
        .Field("LoseText", &TutorialScript::LoseText)
        .Field("EndText", &TutorialScript::EndText);
}

void TutorialScript::OnStart() {
    Config::Init();
    m_tutorial = GetComponent<SmallGameTutorial>();
    m_tutorial->Init(MapPath);
    m_tutorial->GameOverEvent.Add({this, [this](bool isWin) { m_outcome = isWin; }});
    StartRoutine(Run());
}

Routine TutorialScript::Run() {
    constexpr float kSecondsBetweenLessons = 2;

    // The header has no increment because only a win advances `index`. With no lessons at all the
    // loop is skipped and the end text appears at once.
    for (std::size_t index = 0; index < Lessons.size();) {
        // This reference is held across the waits below, so `Lessons` must not be changed while
        // the routine runs.
        const Lesson& lesson = Lessons[index];
        Begin(lesson);
        while (!m_outcome) co_await NextFrame();

        m_tutorial->StopAI();
        if (*m_outcome) ++index;
        // After the last win the loop ends before End, so that lesson's towers stay visible under
        // the end text; the level itself is stopped below.
        if (index == Lessons.size()) break;
        HintLabel->SetText(*m_outcome ? WinText : LoseText);
        co_await WaitSeconds(kSecondsBetweenLessons);
        End(lesson);
    }
    m_tutorial->StopLevel();
    HintLabel->SetText(EndText);
}

void TutorialScript::Begin(const Lesson& lesson) {
    auto level = std::make_shared<CustomLevelData>();
    for (const Tower& tower : lesson.Towers) {
        // Each tower gets a unit of its own, so two towers of the same kind remain separate keys
        // in `units`.
        auto unit = std::make_shared<UnitData>(tower.Kind);
        unit->campID = static_cast<int>(tower.Camp);
        unit->level = tower.Level;
        const Ref<SceneObject> object = FindInMap(tower.Name);
        object->SetActive(true);
        level->units.emplace(unit, object);
    }
    // Cleared before the level starts: an old result would end the new lesson at once, and
    // clearing later could wipe out a new one.
    m_outcome.reset();
    m_tutorial->StartLevel(level, lesson.Wave);
    HintLabel->SetText(lesson.Hint);
    if (!lesson.GuidePath.empty())
        m_tutorial->MoveObject(FindInMap(GuideName), GuideSpeed, lesson.GuidePath, nullptr);
}

void TutorialScript::End(const Lesson& lesson) {
    m_tutorial->StopLevel();
    for (const Tower& tower : lesson.Towers) FindInMap(tower.Name)->SetActive(false);
}

Ref<SceneObject> TutorialScript::FindInMap(const std::string& name) const {
    Ref<SceneObject> object = m_tutorial->Manager().Map->FindDescendant(name);
    if (!object)
        throw std::runtime_error(fmt::format("The map {} has no object named \"{}\"", MapPath, name));
    return object;
}

}  // namespace SmallGame
