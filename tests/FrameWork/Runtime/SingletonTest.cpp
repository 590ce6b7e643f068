/*
 * Checks how a component singleton is found, made and lost, with the object pool as the example,
 * then the pool's own bookkeeping and two platform helpers. Logged messages count as results here,
 * and the Take calls read them. Only after a runtime restart does a destroyed singleton get made
 * again.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "FrameWork/Runtime/PlatformHelper.h"
#include "FrameWork/Runtime/Pool.h"
#include "FrameWork/Runtime/WXHelper.h"
#include "support/RuntimeTest.h"

namespace Game {
namespace {

using platform::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SceneSingletons = support::RuntimeTest;
using ObjectPool = support::RuntimeTest;
using Platforms = support::RuntimeTest;

TEST_F(SceneSingletons, AMadeOneSurvivesSceneLoadsAndIsRefusedOnceDestroyed) {
    const auto pool = Pool::Instance();
    EXPECT_EQ(pool->Object().Name(), "(SceneSingleton) Game.Pool");
    WriteResource("Scenes/Empty.scene.json", "{}");
    platform::Scene::Load("Empty");
    Step();
    EXPECT_EQ(&*Pool::Instance(), &*pool);
    EXPECT_THAT(TakeInfos(), IsEmpty());

    pool->Object().Destroy();
    Step();
    // A destroyed singleton answers null and warns, where a fresh object might be expected.
    EXPECT_FALSE(Pool::Instance());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'Game.Pool' already destroyed")));

    RestartRuntime();
    EXPECT_TRUE(Pool::Instance());
}

TEST_F(SceneSingletons, OneInTheSceneIsUsedAndASecondIsAnError) {
    const auto placed = SceneObject::Create("Placed")->AddComponent<Pool>();
    EXPECT_EQ(Pool::Instance(), placed);
    // The second call finds the instance that the first one kept, so the message below appears
    // once.
    EXPECT_EQ(Pool::Instance(), placed);
    EXPECT_THAT(TakeInfos(), ElementsAre("[SceneSingleton] Using instance already created: Placed"));

    RestartRuntime();
    const auto first = SceneObject::Create("First")->AddComponent<Pool>();
    SceneObject::Create("Second")->AddComponent<Pool>();
    EXPECT_EQ(Pool::Instance(), first);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("never be more than 1 singleton")));
}

TEST_F(ObjectPool, HandsBackTheLatestOfAKindAndRefusesADoubleRelease) {
    Pool& pool = *Pool::Instance();
    const auto a = SceneObject::Create("A");
    const auto b = SceneObject::Create("B");
    pool.Release(1, *a);
    pool.Release(1, *b);
    // A is refused although B lies on top of it, so the check has to look beyond the latest entry.
    EXPECT_THROW(pool.Release(1, *a), std::logic_error);

    EXPECT_FALSE(pool.Get(2));
    EXPECT_EQ(pool.Get(1), b);
    EXPECT_EQ(pool.Get(1), a);
    EXPECT_FALSE(pool.Get(1));
    EXPECT_FALSE(a->ActiveSelf());

    pool.Release(1, *a);
    pool.Init();
    // Init forgets the stored objects without destroying them: A is still a child of the pool's
    // object.
    EXPECT_FALSE(pool.Get(1));
    EXPECT_EQ(a->Parent(), &pool.Object());
}

TEST_F(Platforms, OnlyTheMiniGameTypesAreWX) {
    EXPECT_TRUE(PlatformHelper::IsEditor());
    for (int type = 0; type <= 7; ++type) {
        PlatformHelper::SetPlatformType(static_cast<PlatformType>(type));
        // Types 4 to 7 are WX, while 0 and 2 are window play, which leaves 1 and 3 as neither.
        EXPECT_EQ(PlatformHelper::IsWX(), type >= 4) << type;
        EXPECT_EQ(PlatformHelper::IsWindowPlay(), type == 0 || type == 2) << type;
    }
}

TEST_F(Platforms, ALoginCodeIsKeptButNotLogged) {
    WXHelper::CodeLogin("secret");
    EXPECT_EQ(WXHelper::Code(), "secret");
    EXPECT_THAT(TakeInfos(), ElementsAre("<color=#00FF00>Get WXCode : ***</color>"));
}

}  // namespace
}  // namespace Game
