#pragma once

#include <string>

#include "FrameWork/Runtime/Singleton.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/core/routines/Task.h"
#include "platform/services/AccountService.h"

namespace Game {

// The gate before play: the player signs in with the account service and passes its play-time check for
// minors. Every call returns at once; the outcome of each check goes to the receiver given to `Init`.
class TapManager : public Singleton<TapManager>, public platform::Tracked {
public:
    // Sets the service up, then `CheckEnter`.
    void Init(platform::Delegate<bool> resultCall);

    // Checks an account that is signed in already; without one nothing happens.
    void CheckEnter();
    // Signs in if need be, then checks. A cancelled or failed login is only logged.
    void Login();
    void CheckCompliance(const std::string& userIdentifier);

    // Whether the latest check let the player in.
    bool hasCheckedCompliance() const { return m_hasCheckedCompliance; }
    platform::AccountService::ComplianceCallback callback() { return {this, &TapManager::OnCompliance}; }

private:
    // False when nobody is signed in.
    platform::Task<bool> CheckCurrentAccount();
    platform::Routine SignInAndCheck();
    void OnCompliance(int code, const std::string& message);

    bool m_hasCheckedCompliance = false;
    platform::Delegate<bool> afterCompliance;
};

}  // namespace Game
