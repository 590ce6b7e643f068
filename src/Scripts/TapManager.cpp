/*
 * Signs the player in and asks the account service whether they may play. Init sets the service up
 * and looks for an account already signed in; Login does the same, but opens the sign-in when
 * there is none. Either way a found account goes to CheckCompliance, and the answer comes back
 * later as a code that OnCompliance reduces to yes or no for the caller's delegate.
 */
#include "Scripts/TapManager.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "FrameWork/Runtime/Log.h"
#include "platform/core/routines/Routines.h"
#include "platform/services/ServiceSettings.h"

namespace Game {

using namespace platform;

void TapManager::Init(Delegate<bool> resultCall) {
    // Stored before the callback is registered, since an answer is passed on through it.
    afterCompliance = std::move(resultCall);
    const AccountSettings& settings = ServiceSettings::Current().Account;
    const AccountOptions options{
        .ClientId = settings.ClientId,
        .ClientToken = settings.ClientToken,
        .EnableLog = true,
        .Region = "CN",
        .Language = "zh-Hans",
    };
    AccountService::Current().Init(options, {.ShowSwitchAccount = false, .UseAgeRange = false});
    AccountService::Current().RegisterComplianceCallback(callback());
    CheckEnter();
}

void TapManager::CheckEnter() {
    Routines::Start(*this, CheckCurrentAccount());
}

void TapManager::Login() {
    Routines::Start(*this, SignInAndCheck());
}

void TapManager::CheckCompliance(const std::string& userIdentifier) {
    // An earlier approval does not count for the new check.
    m_hasCheckedCompliance = false;
    AccountService::Current().StartCompliance(userIdentifier);
}

Task<bool> TapManager::CheckCurrentAccount() {
    const std::optional<Account> account = co_await AccountService::Current().CurrentAccount();
    if (account) CheckCompliance(account->unionId);
    co_return account.has_value();
}

Routine TapManager::SignInAndCheck() {
    const bool wasSignedIn = co_await CheckCurrentAccount();
    // CheckCurrentAccount has already started the compliance check for this account, so going on
    // would ask twice.
    if (wasSignedIn) co_return;
    try {
        Task<Account> login = AccountService::Current().Login({"basic_info"});
        const Account account = co_await login;
        Log::Info("登录成功，当前用户 ID：" + account.unionId);
        CheckCompliance(account.unionId);
    } catch (const LoginCancelled&) {
        // Cancelling is an ordinary choice and is logged as information, other failures as
        // warnings. Neither starts a compliance check.
        Log::Info("用户取消登录");
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("登录失败，出现异常：{0}", error.what()));
    }
}

void TapManager::OnCompliance(int code, const std::string&) {
    switch (code) {
        case ComplianceCode::kMayPlay:
            m_hasCheckedCompliance = true;
            break;
        case ComplianceCode::kExited:
        case ComplianceCode::kSwitchAccount:
        case ComplianceCode::kRealNameStopped:
            // These three codes sign the account out, while the two below leave it signed in.
            AccountService::Current().Logout();
            break;
        case ComplianceCode::kAgeLimit:
        case ComplianceCode::kInvalidClientOrNetwork:
            break;
        default:
            Log::Info("其他可选回调");
    }
    // Runs for every code, known or not, and after the flag or the logout above has been dealt
    // with. Only `kMayPlay` reports true.
    afterCompliance(code == ComplianceCode::kMayPlay);
}

}  // namespace Game
