/*
 * Starts, drives and ends battles that live in the one shared context. Init builds the systems,
 * copies the display module's settings to the blackboard and only then runs the systems' own
 * start-up. Update and Clear pass straight on to the current driver.
 */
#include "Scripts/SmallGame/Battle/StartUp/SmallGameServer.h"

#include <stdexcept>

#include "Scripts/ClientManager.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Display/SmallGameModule.h"
#include "platform/core/Log.h"

namespace SmallGame {

namespace {

constexpr float kTutorialBuff = 0.2f;

void ApplyBattleParameters(LayerIntent& intent) {
    const SmallGameModule& battleModule = Game::ClientManager::SmallGame();
    BuffIntent& buffs = IntentExtension::Buff(intent);
    // The casts keep the fraction that an integer division would lose.
    buffs.EnemyDeBuff = static_cast<float>(battleModule.AiGameSpeed) / kBuffScale;
    buffs.CreateBuff_Start = static_cast<float>(battleModule.LevelDifficultyValue) / kBuffScale;
    buffs.CreateBuff_Girl = static_cast<float>(battleModule.GirlBuffValue) / kBuffScale;
    buffs.DayBuff = static_cast<float>(battleModule.DayGameSpeed) / kBuffScale;
    IntentExtension::LevelData(intent).LoseTime = battleModule.LoseTimes;

    // A tutorial level replaces just these two values; the other buffs and the lose time keep the
    // module's settings.
    if (IntentExtension::Novice(intent).Level > 0) {
        buffs.CreateBuff_Start = kTutorialBuff;
        buffs.EnemyDeBuff = kTutorialBuff;
    }
    platform::Log::Info(buffs.ShowLog());
}

}  // namespace

void SmallGameServer::Init(SoldierViews views) {
    const std::shared_ptr<IContexHelp> help = Contexs::Ins().ServerHelp();
    // Checked before `m_feature` is replaced, so a refused Init leaves the standing battle's
    // driver untouched.
    if (help->Game().Time()) throw std::logic_error("The last battle has not been torn down");
    m_feature = std::make_unique<PlayFeature>();
    m_feature->AddFeature(std::make_unique<GameServerFeature>(help, views));
    platform::Log::Info("开始初始化");
    // The systems are already constructed here, so they can read these values from OnInit on, but
    // not in their constructors.
    ApplyBattleParameters(help->Intent());
    m_feature->Init();
}

void SmallGameServer::Update() {
    if (m_feature) m_feature->Update();
}

void SmallGameServer::Clear() {
    // The emptied driver is kept, so Feature() stays non-null until the next Init replaces it.
    // Clearing also empties the blackboard, so it has to come before the level is put there.
    if (m_feature) m_feature->OnDestroy();
}

}  // namespace SmallGame
