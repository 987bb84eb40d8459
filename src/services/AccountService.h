#pragma once
// The store account service as TapTapControl uses it. Every request answers on a later frame
// (never inside the call), on the main thread. On this platform the service is
// LocalAccountService, a stand-in that signs in to a local account.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class AccountService {
public:
    struct Account {
        std::string openId;
        std::string unionId;
    };
    struct Options {
        std::string clientId;
        std::string clientToken;
        bool logging = true;
        std::string region = "CN";
        std::string language = "zh_Hans";
        // The compliance module's options.
        bool showSwitchAccount = false;
        bool useAgeRange = false;
    };
    // The outcome of a request: an error message, empty when it succeeded.
    using CurrentCB = std::function<void(const std::string& error, std::optional<Account> account)>;
    using SignInCB = std::function<void(const std::string& error, const Account& account)>;
    using ComplianceCB = std::function<void(int code, const std::string& message)>;

    virtual ~AccountService() = default;
    virtual void Init(const Options& options) = 0;
    virtual void GetCurrentAccount(CurrentCB cb) = 0;
    virtual void SignIn(const std::vector<std::string>& scopes, SignInCB cb) = 0;
    virtual void SignOut() = 0;
    virtual void RegisterComplianceCallback(ComplianceCB cb) = 0;
    virtual void StartCompliance(const std::string& unionId) = 0;
};
