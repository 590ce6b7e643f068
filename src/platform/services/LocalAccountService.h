#pragma once

#include "platform/core/Ref.h"
#include "platform/services/AccountService.h"

namespace platform {

// The account provider that needs no network. A login makes an account, which the preference store
// remembers between runs; it proves nothing about the player, and the check answers what the settings say.
class LocalAccountService : public AccountService, public Tracked {
public:
    void Init(const AccountOptions& options, const ComplianceOptions& compliance) override;

    Task<std::optional<Account>> CurrentAccount() override;
    Task<Account> Login(std::vector<std::string> scopes) override;
    void Logout() override;

    void RegisterComplianceCallback(ComplianceCallback callback) override;
    void StartCompliance(const std::string& userIdentifier) override;

private:
    Routine AnswerCompliance();

    ComplianceCallback m_onCompliance;
};

}  // namespace platform
