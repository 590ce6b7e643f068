/*
 * Keeps one account id in the preferences and answers logins and compliance checks from the
 * settings. Login writes the id that CurrentAccount reads back. Each answer first waits a frame,
 * which keeps the promise of AccountService that nothing is answered inside the call.
 */
#include "platform/services/LocalAccountService.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/routines/Routines.h"
#include "platform/services/ServiceSettings.h"
#include "platform/storage/Preferences.h"

namespace platform {

namespace {

constexpr const char* kAccountKey = "LocalAccount";

}  // namespace

std::unique_ptr<AccountService> AccountService::MakeDefault() {
    return std::make_unique<LocalAccountService>();
}

void LocalAccountService::Init(const AccountOptions& options, const ComplianceOptions&) {
    if (options.EnableLog)
        Log::Info("No account service is connected; accounts are local to this data folder");
}

Task<std::optional<Account>> LocalAccountService::CurrentAccount() {
    co_await NextFrame();
    const Account account{Preferences::GetString(kAccountKey)};
    // An empty id counts as nobody being signed in.
    if (account.unionId.empty()) co_return std::nullopt;
    co_return account;
}

Task<Account> LocalAccountService::Login(std::vector<std::string>) {
    co_await NextFrame();
    const LoginOutcome outcome = ServiceSettings::Current().Local.Login;
    // Both failures leave before anything is stored, so an earlier account survives them.
    if (outcome == LoginOutcome::Cancel) throw LoginCancelled();
    if (outcome == LoginOutcome::Fail) throw std::runtime_error("The settings make the local login fail");

    // Padded to 16 hex digits: the bits 255 give "local-00000000000000ff". Each login makes a new
    // id and overwrites the last.
    const Account account{fmt::format("local-{:016x}", Random::Shared().NextBits())};
    Preferences::SetString(kAccountKey, account.unionId);
    co_return account;
}

void LocalAccountService::Logout() {
    Preferences::SetString(kAccountKey, "");
}

void LocalAccountService::RegisterComplianceCallback(ComplianceCallback callback) {
    m_onCompliance = std::move(callback);
}

void LocalAccountService::StartCompliance(const std::string&) {
    Routines::Start(*this, AnswerCompliance());
}

Routine LocalAccountService::AnswerCompliance() {
    co_await NextFrame();
    // The callback is looked up after the wait, so the answer goes to the one registered by then.
    m_onCompliance(ServiceSettings::Current().Local.ComplianceCode, "local");
}

}  // namespace platform
