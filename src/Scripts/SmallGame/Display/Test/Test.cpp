/*
 * Runs a battle straight from a test panel. `OnStart` builds the scene and binds the controls,
 * then loads level 0; from there the buttons reload levels and the text fields write into the
 * shared server context. Each update advances the simulation before the manager that displays it.
 */
#include "Scripts/SmallGame/Display/Test/Test.h"

#include <string>
#include <utility>

#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/System/CreateInitSystem.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/text/NumberText.h"
#include "platform/render/components/Camera.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/TextInput.h"
#include "platform/ui/widgets/Toggle.h"

using namespace platform;

namespace SmallGame::Test {
namespace {

constexpr char kSeedKey[] = "SMALL_GAME_TEST_SEED";

struct LastStarted {
    Ref<Test> Panel;
};

void ApplyCreateBuff(const std::string& text) {
    // Text that isn't a number leaves the current buff as it is, unlike the time scale, which
    // falls back to 1.
    if (const auto buff = NumberText::ParseFloat(text))
        IntentExtension::Buff(Contexs::Server().Intent()).CreateBuff = *buff;
}

void ApplyTimeScale(const std::string& text) {
    Time::SetScale(NumberText::ParseFloat(text).value_or(1));
}

}  // namespace

Ref<Test> Test::Ins() {
    return Runtime::Slot<LastStarted>().Panel;
}

void Test::OnStart() {
    // A panel that starts later takes over the slot, so `Ins` returns the latest one.
    Runtime::Slot<LastStarted>().Panel = this;
    Config::Init();
    m_game = std::make_unique<GameData>(0);
    Manager().CreateScene({}, "", "");
    Manager().World().CreateEntity(std::make_shared<FingerData>());
    Manager().World().CreateEntity(std::make_shared<AiData>());

    BindControls();
    // The stored seed must be in its field before the first load, because `LoadLevel` saves the
    // field's content again. An empty field would overwrite the stored seed with 0.
    m_random->SetText(NumberText::Write(LoadSeed()));
    LoadLevel(0, false);
}

void Test::BindControls() {
    timeTxt = NamedChild<Label>(Object(), "F_Time");
    m_input = NamedChild<TextInput>(Object(), "F_Input");
    m_random = NamedChild<TextInput>(Object(), "F_Random");
    m_buff = NamedChild<TextInput>(Object(), "F_Buff");

    m_buff->EditEnded.Add(&ApplyCreateBuff);
    NamedChild<TextInput>(Object(), "F_Speed")->ValueChanged.Add(&ApplyTimeScale);
    NamedChild<Toggle>(Object(), "F_Tog")->ValueChanged.Add(&CreateInitSystem::SetIsOpenAllLine);
    NamedChild<Button>(Object(), "F_View")->Clicked.Add({this, &Test::ChangeView});
    NamedChild<Button>(Object(), "F_Load")->Clicked.Add({this, &Test::LoadTypedLevel});
    NamedChild<Button>(Object(), "F_LoadSpecial")->Clicked.Add({this, &Test::LoadTypedLevel});
}

void Test::OnUpdate() {
    // `m_game` exists only once `OnStart` has created it, and `Manager()` dereferences it.
    if (!m_game) return;
    m_playFeature.Update();
    Manager().Update();
    timeTxt->SetText(NumberText::WriteFixed(Time::Now() - m_startTime, 2));
}

void Test::LoadTypedLevel() {
    if (const auto level = NumberText::ParseInt(m_input->Text())) LoadLevel(*level, false);
}

void Test::LoadLevel(int level, bool /*isSpecial*/) {
    SaveSeed();
    // Loaded before the simulation is cleared, so that a throw for an unknown level leaves the
    // running battle intact. The seed has been saved by then.
    const std::shared_ptr<LevelData> units = Manager::LoadLevelData(level);
    m_playFeature.Clear();
    Manager().CreateLevel(units);
    // Applied again for every level from the text in the field, ahead of `Init`, not just when the
    // field is edited.
    ApplyCreateBuff(m_buff->Text());
    m_playFeature.Init();
    // Read as a decimal here but as a whole number for the seed: "2.5" sets the speed to 2.5,
    // while the saved seed is 0. Without a number, the speed stays as the level set-up left it.
    if (const auto reaction = NumberText::ParseFloat(m_random->Text())) {
        IntentExtension::LevelData(Contexs::Server().Intent()).Speed = *reaction;
    }
    Manager().RebuildTowerLevelIcon();
    m_startTime = Time::Now();
}

void Test::ChangeView() {
    SceneObject& camera = Manager().Camera3D->Object();
    // Each exchange stores the present value and hands back the other one, so a second click
    // restores the first view. Position and rotation must be swapped together, or the stored view
    // would mix the two.
    camera.SetLocalPosition(std::exchange(m_lastCameraPos, camera.LocalPosition()));
    camera.SetLocalRotation(std::exchange(m_lastCameraRotation, camera.LocalRotation()));
    Manager().RebuildTowerLevelIcon();
}

int Test::LoadSeed() {
    return Preferences::GetInt(kSeedKey);
}

int Test::GetRandomSeed() const {
    return NumberText::ParseInt(m_random->Text()).value_or(0);
}

void Test::SaveSeed() const {
    Preferences::SetInt(kSeedKey, GetRandomSeed());
}

}  // namespace SmallGame::Test
