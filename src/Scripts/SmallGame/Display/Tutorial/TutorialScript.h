#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/SmallGame/Display/Tutorial/SmallGameTutorial.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
}

namespace SmallGame {

// Plays the lessons that a scene lists on the `SmallGameTutorial` of the same object, each until it is won.
// The objects that the lessons name stand in the map.
class TutorialScript : public platform::Component {
public:
    struct Tower {
        static void Describe(platform::TypeBuilder<Tower>& type);

        std::string Name;
        int Kind = UnitID::TowerInfantry;
        CampType Camp = CampType::None;
        int Level = 1;
    };

    struct Lesson {
        static void Describe(platform::TypeBuilder<Lesson>& type);

        std::string Hint;
        int Wave = 1;
        // Shown for this lesson, and hidden again when the next begins.
        std::vector<Tower> Towers;
        // Where the guide walks as the lesson begins.
        std::vector<platform::Vec3> GuidePath;
    };

    static void Describe(platform::TypeBuilder<TutorialScript>& type);

    std::string MapPath;
    std::string GuideName;
    float GuideSpeed = 1;
    std::vector<Lesson> Lessons;
    platform::Ref<platform::Label> HintLabel;
    std::string WinText;
    std::string LoseText;
    std::string EndText;

private:
    void OnStart() override;
    platform::Routine Run();
    void Begin(const Lesson& lesson);
    void End(const Lesson& lesson);
    // Throws when the map has no such object.
    platform::Ref<platform::SceneObject> FindInMap(const std::string& name) const;

    platform::Ref<SmallGameTutorial> m_tutorial;
    // Whether the player won, once the lesson's battle is decided.
    std::optional<bool> m_outcome;
};

}  // namespace SmallGame
