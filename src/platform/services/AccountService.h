#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Provider.h"
#include "platform/core/routines/Task.h"

namespace platform {

struct AccountOptions {
    std::string ClientId;
    std::string ClientToken;
    bool EnableLog = false;
    // As "CN" and "zh-Hans".
    std::string Region;
    std::string Language;
};

struct ComplianceOptions {
    bool ShowSwitchAccount = false;
    bool UseAgeRange = false;
};

// What the play-time check for minors answers. A service may send other codes as well.
struct ComplianceCode {
    static constexpr int kMayPlay = 500;
    static constexpr int kExited = 1000;
    static constexpr int kSwitchAccount = 1001;
    static constexpr int kAgeLimit = 1100;
    static constexpr int kInvalidClientOrNetwork = 1200;
    static constexpr int kRealNameStopped = 9002;
};

struct Account {
    std::string unionId;
};

class LoginCancelled : public std::runtime_error {
public:
    LoginCancelled() : std::runtime_error("The player cancelled the login") {}
};

// The account login and the play-time check for minors. A provider answers on the main thread and on a
// later frame, never inside the call.
class AccountService : public Provider<AccountService> {
public:
    // A `ComplianceCode` and a message.
    using ComplianceCallback = Delegate<int, const std::string&>;

    static std::unique_ptr<AccountService> MakeDefault();
    virtual ~AccountService() = default;

    virtual void Init(const AccountOptions& options, const ComplianceOptions& compliance) = 0;

    // Nothing while nobody is signed in.
    virtual Task<std::optional<Account>> CurrentAccount() = 0;
    // Throws `LoginCancelled` when the player backs out, and another exception when the login fails.
    virtual Task<Account> Login(std::vector<std::string> scopes) = 0;
    virtual void Logout() = 0;

    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
    virtual void StartCompliance(const std::string& userIdentifier) = 0;
};

}  // namespace platform
