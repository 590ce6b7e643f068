#include "Scripts/Ads/AdManager.h"

#include <utility>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/PlatformHelper.h"
#include "Scripts/Ads/CSJManager.h"
#include "Scripts/Client.h"

namespace Game {

using namespace platform;

namespace {

struct AdState {
    Delegate<bool> _AdCallBack;
};

}  // namespace

void AdManager::InitAd() {
    if (!PlatformHelper::IsAndroid()) return;
    CSJManager::Instance().InitAd();
    EventManger::Instance().Register<ShowCSJResultEvent>(&AdManager::OnCSJAdResult);
}

void AdManager::ShowAd(Delegate<bool> callBack) {
    Runtime::Slot<AdState>()._AdCallBack = callBack;
    if (PlatformHelper::IsAndroid()) {
        CSJManager::Instance().ShowRewardAd();
    } else if (!PlatformHelper::IsWX()) {
        callBack(true);
    }
}

void AdManager::OnCSJAdResult(ShowCSJResultEvent evt) {
    Client::Instance()->IsPuase = false;
    if (evt.result != ShowCSJResultEvent::kClosed) return;
    Runtime::Slot<AdState>()._AdCallBack(true);
    CSJManager::Instance().LoadRewardAd();
}

}  // namespace Game
