#pragma once

#include <string_view>

// Where the panels find the sprites that they swap in. "{0}" stands for the sprite's name.
namespace Game::PanelSprites {

inline constexpr std::string_view kGeneral = "Replace/Sprite/{0}.png";
inline constexpr std::string_view kButton = "Replace/Sprite/Button/{0}.png";
inline constexpr std::string_view kItem = "Replace/Sprite/Item/{0}.png";
inline constexpr std::string_view kSkill = "Replace/Sprite/Skill/{0}.png";

inline constexpr std::string_view kBlueButton = "Button01_Blue";
inline constexpr std::string_view kOrangeButton = "Button01_Orange";
inline constexpr std::string_view kGrayButton = "Button01_Gray";

}  // namespace Game::PanelSprites
