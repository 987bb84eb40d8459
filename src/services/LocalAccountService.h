#pragma once
// The account service's local stand-in. The setting "account.mode" says how it behaves, read
// at every request: "signed-in" — the local account is signed in already; "sign-in" — no
// account is signed in, and signing in shows AccountPanel, which asks the player to continue
// (continue signs in, cancel cancels); "cancel" — no account, and signing in is cancelled;
// "fail" — the service cannot be reached, every request fails. Answers come on the next frame.
// A sign-in that succeeded keeps the account signed in for the rest of the run.
#include "services/AccountService.h"

#include <memory>

class LocalAccountService : public AccountService {
public:
    // The local account's identifiers.
    static constexpr const char* kOpenId = "gearcar-local-open-id";
    static constexpr const char* kUnionId = "gearcar-local-union-id";

    static std::string Mode();

    void Init(const Options& options) override;
    void GetCurrentAccount(CurrentCB cb) override;
    void SignIn(const std::vector<std::string>& scopes, SignInCB cb) override;
    void SignOut() override;
    void RegisterComplianceCallback(ComplianceCB cb) override;
    void StartCompliance(const std::string& unionId) override;

private:
    static Account Local() { return {kOpenId, kUnionId}; }
    bool SignedIn() const;

    bool initialised_ = false;
    // A sign-in of this run succeeded (and no sign-out followed); nullopt: as the mode says.
    // Shared with the sign-in screen's answer, which may come after this service is gone.
    std::shared_ptr<std::optional<bool>> signedIn_ = std::make_shared<std::optional<bool>>();
    ComplianceCB compliance_;
};
