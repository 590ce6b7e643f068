/*
 * Runs a scene switch as one long routine in a window. Init takes the mode, remembers it for the
 * next switch, opens the view and starts PlayFun, which awaits the view's animations, the start-up
 * work, the leaving of the old scene, the loading of the new one and the preloading in turn.
 * Progress goes to a shared LoadPercent, while the steps are made known through events and the
 * mode's own callbacks. The view may be missing, and the switch then goes on without it.
 */
#include "engine/runtime/scenes/FCLoadingPlane.h"

#include <any>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/bundles/BundleManager.h"
#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/diagnostics/ScriptsTime.h"
#include "engine/runtime/core/FEConfigure.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/events/EventManager.h"
#include "engine/runtime/objects/FLeaker.h"
#include "engine/runtime/scenes/BaseLoad.h"
#include "engine/runtime/scenes/LoadSceneManager.h"
#include "engine/runtime/timers/Timer_Mix.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr const char* kWindowTemplate = "CommonControl/FLoadingPlane";
constexpr const char* kDefaultView = "CommonControl/NormalLoad";

// What one switch leaves for the next.
struct SwitchHistory {
    // Cleared when the first switch reaches its start-up work, so later switches skip that work.
    bool mIsFirst = true;
    std::shared_ptr<LoadMode> LatestMode;
};

// One frame without a view.
Routine Play(Ref<BaseLoad> view, Routine (BaseLoad::*part)()) {
    if (view) {
        Routine playing = (view.Get()->*part)();
        co_await playing;
    } else {
        co_await NextFrame();
    }
}

void ReportLeaks() {
    const std::string report = FLeaker::Report();
    if (report.empty()) return;
    ZefraManager::StopSound("");
    Log::Error("警告:" + report);
}

}  // namespace

Ref<FCLoadingPlane> FCLoadingPlane::StartLoad(GameProgress, std::shared_ptr<LoadMode> ld) {
    return ZefraManager::ShowWindos(kWindowTemplate, WinShowType::WT_NoClose, {std::move(ld)})
        .As<FCLoadingPlane>();
}

void FCLoadingPlane::Init(const Arguments& args) {
    mLoadPercent = std::make_shared<LoadPercent>();
    // The cast needs exactly a `std::shared_ptr<LoadMode>`; another type gives null here and ends
    // in the exception below, as does an empty pointer.
    const auto* mode = args.empty() ? nullptr : std::any_cast<std::shared_ptr<LoadMode>>(&args.front());
    if (!mode || !*mode) throw std::invalid_argument("The loading window needs a LoadMode");
    mCurLoadMode = *mode;
    // The previous mode is kept for its Lt_Back callback. It is null on the first switch.
    mLastLoadMode = std::exchange(Runtime::Slot<SwitchHistory>().LatestMode, mCurLoadMode);

    // Here the event goes out before the mode's callback; at Lt_EnterMask and Lt_Enter the
    // callback comes first.
    Announce(LoadType::LT_Begin);
    mCurLoadMode->PlayLoad(LoadType::LT_Begin);
    StartRoutine(PlayFun(mCurLoadMode->ToSceneName, OpenView()));
}

Ref<BaseLoad> FCLoadingPlane::OpenView() {
    const std::string name = mCurLoadMode->PlaneName();
    const Ref<BaseLoad> view =
        ZefraManager::PoolObject<BaseLoad>(name.empty() ? kDefaultView : name, Object());
    if (!view) return {};
    if (const Ref<UiRect> area = view->GetComponent<UiRect>()) ZefraManager::NormalRect(*area);
    // The answer decides what DeletObject does with the view at the end of the switch.
    view->IsPool = view->InitOpen(this, mCurLoadMode);
    return view;
}

Routine FCLoadingPlane::PlayFun(GameProgress gp, Ref<BaseLoad> view) {
    ScriptsTime::BeginTag("_loadScene");
    co_await Play(view, &BaseLoad::PlayStart);
    ZefraManager::CloseWindos("", true);
    const bool isNoPack = FEConfigure::mIsNoPack();
    if (std::exchange(Runtime::Slot<SwitchHistory>().mIsFirst, false)) co_await StartUp(isNoPack);

    // Read before LeaveScene loads the relay scene, after which the active scene would no longer
    // be the old one.
    const std::string oldScene = Scene::ActiveName();
    Announce(LoadType::LT_BeginMask);
    if (view) co_await view->PlayResoureOver();
    co_await LeaveScene(oldScene, gp, isNoPack);

    ScriptsTime::BeginTag("_LoadSceneAsy");
    co_await LoadSceneManager::instance().LoadSceneAsy(gp);
    ScriptsTime::_ShowTimeTag("_LoadSceneAsy", "切换场景消耗");

    SetKey("Preloading", 0.9f);
    const std::string newScene = LoadSceneManager::instance().GetSceneName(gp);
    // Null without packed resources, or when the host returns no batch; the wait is then skipped.
    const auto preload = isNoPack ? nullptr : ZefraManager::GetDravel().PreLoadObject(newScene, true);
    if (preload) co_await FollowPreload(preload);

    mLoadPercent->Over("", 0, "");
    if (mLastLoadMode) mLastLoadMode->PlayLoad(LoadType::Lt_Back);
    mCurLoadMode->PlayLoad(LoadType::Lt_EnterMask);
    Announce(LoadType::Lt_EnterMask);
    co_await Play(view, &BaseLoad::PlayEnd);
    // The view was opened with this window's object, so it is handed back before the window closes
    // itself.
    ZefraManager::DeletObject(view);
    co_await NextFrame();

    CloseMySelf(true);
    mCurLoadMode->PlayLoad(LoadType::Lt_Enter);
    Announce(LoadType::Lt_Enter);
    ScriptsTime::_ShowTimeTag("_loadScene", "加载场景" + newScene + "总时间");
}

Routine FCLoadingPlane::StartUp(bool isNoPack) {
    if (isNoPack) {
        mLoadPercent->GoOn(0.3f, "");
        // Without packed resources nothing is copied or loaded, and the bundles are simply marked
        // as complete. The host's managers are loaded in both cases.
        BundleManager::instance()._isLoadComplete = true;
    } else {
        co_await LoadResources();
    }
    ScriptsTime::BeginTag("_LoadManager");
    co_await ZefraManager::GetDravel().LoadManager();
    ScriptsTime::_ShowTimeTag("_LoadManager", "加载单件管理器");
}

// The resources are checked and copied first, then loaded from the result, and LoadGather follows
// once both routines have finished.
Routine FCLoadingPlane::LoadResources() {
    BundleManager& bundles = BundleManager::instance();
    ScriptsTime::BeginTag("_LoadAssetBundles");
    SetKey("Detection_Resources", 0);
    Routine check = bundles.CopyStreamingAsset(mLoadPercent->CreateBranch(1, true),
                                               ZefraManager::GetDravel().GetBundleAskCall());
    co_await check;

    SetKey("Loading_Resources", 0);
    Routine load = bundles.LoadAssetBundles("", mLoadPercent->CreateBranch(0.95f, true));
    co_await load;
    ScriptsTime::_ShowTimeTag("_LoadAssetBundles", "加载资源消耗");
    bundles.LoadGather();
}

// Goes to the relay scene, then tells the host which scene was left and which comes next. The name
// is taken by value, so the routine keeps its own copy while it is suspended.
Routine FCLoadingPlane::LeaveScene(std::string sceneName, GameProgress next, bool isNoPack) {
    ScriptsTime::BeginTag("_UnLoadSysBundles");
    SetKey("LoadingScene", 0.7f);
    LoadSceneManager::instance().LoadDirectScene(GameProgress::GP_NONE);
    if (!isNoPack) ZefraManager::GetDravel().PreLoadObject(sceneName, false);
    ZefraManager::GetDravel().LoadFrontScene(next);
    ScriptsTime::_ShowTimeTag("_UnLoadSysBundles", "卸载当前场景消耗");
    if (!FEConfigure::mIsLeaker()) co_return;

    // With leak tracking on, the relay scene is loaded once more with a frame on either side. The
    // tags are thus compared after the old scene was left and before the new one is loaded.
    co_await NextFrame();
    LoadSceneManager::instance().LoadDirectScene(GameProgress::GP_NONE);
    co_await NextFrame();
    ReportLeaks();
}

Routine FCLoadingPlane::FollowPreload(std::shared_ptr<Timer_Mix> batch) {
    ScriptsTime::BeginTag("_PreLoadObject");
    const std::shared_ptr<LoadPercent> branch = mLoadPercent->CreateBranch(1, false);
    branch->SetTimece(batch->MaxNum);
    // Starting from -1 makes the first pass report even a count of 0. With MaxNum 3 and counts 0,
    // 0, 1 on successive frames, "0/3" and "1/3" are shown and the repeated 0 is skipped.
    for (int seen = -1; !batch->IsOver();) {
        if (std::exchange(seen, batch->CurNum) != batch->CurNum) {
            branch->GoOn(fmt::format("{}/{}", batch->CurNum, batch->MaxNum), 1);
        }
        co_await NextFrame();
    }
    ScriptsTime::_ShowTimeTag("_PreLoadObject", "预加载消耗");
}

void FCLoadingPlane::SetKey(const std::string& key, float progress) {
    mLoadPercent->SetKD(key, "");
    mLoadPercent->GoOn(progress, "");
}

void FCLoadingPlane::Announce(LoadType step) const {
    EventManager::instance().Send(kLoadEvent, {step, mCurLoadMode});
}

}  // namespace Kesmer
