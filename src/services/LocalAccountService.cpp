/*
 * Plays the account service locally: each request is settled from the mode setting and the shared
 * signedIn_ flag, and its answer is queued on ToolManager, so no callback runs inside the request
 * that caused it. Init has to come first, because until then GetCurrentAccount and SignIn answer
 * with an error. Only the "sign-in" mode waits for the player, through AccountPanel.
 */
#include "services/LocalAccountService.h"

#include "core/ToolManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AccountPanel.h"

namespace {

const char* const kUnreachable = "the account service cannot be reached";

} // namespace

std::string LocalAccountService::Mode() { return gc::Settings::GetString("account.mode", "signed-in"); }

// A recorded outcome beats the mode: after SignOut stored false, mode "signed-in" still yields
// false. The mode decides only while the optional is empty.
bool LocalAccountService::SignedIn() const { return signedIn_->value_or(Mode() == "signed-in"); }

void LocalAccountService::Init(const Options& options) {
    // The id and token are checked for presence only; their values never reach the log.
    gc::Log::Info(std::string("account: local stand-in, client id ") + (options.clientId.empty() ? "missing" : "set") +
                  ", region " + options.region + ", language " + options.language);
    initialised_ = true;
}

void LocalAccountService::GetCurrentAccount(CurrentCB cb) {
    const bool fails = !initialised_ || Mode() == "fail";
    // Settled now, not at delivery: a SignOut made before the queued answer runs does not change
    // it.
    const std::optional<Account> account = SignedIn() ? std::optional(Local()) : std::nullopt;
    ToolManager::inst()->DoAction([cb = std::move(cb), fails, account] {
        if (fails)
            cb(kUnreachable, std::nullopt);
        else
            cb("", account);
    });
}

void LocalAccountService::SignIn(const std::vector<std::string>& scopes, SignInCB cb) {
    std::string scopeList;
    // The separator goes in only once the list has text, so "public_profile" and "basic_info" give
    // "public_profile, basic_info".
    for (const std::string& scope : scopes) scopeList += (scopeList.empty() ? "" : ", ") + scope;
    gc::Log::Info("account: sign-in asked for " + scopeList);
    const std::string mode = Mode();
    // Without a UIRoot there is nowhere to ask the player, so mode "sign-in" then fails as
    // unreachable.
    if (!initialised_ || mode == "fail" || mode == "cancel" || (mode == "sign-in" && !UIRoot::Inst)) {
        const std::string error = mode == "cancel" ? "the sign-in was cancelled" : kUnreachable;
        ToolManager::inst()->DoAction([cb = std::move(cb), error] { cb(error, {}); });
        return;
    }
    // Covers "signed-in" after a SignOut as well: the account comes back without a question.
    if (mode != "sign-in") {
        *signedIn_ = true;
        ToolManager::inst()->DoAction([cb = std::move(cb)] { cb("", Local()); });
        return;
    }
    // Captures the shared flag instead of this, since the answer may outlive the service. The flag
    // is set before the reply is queued, so a callback that asks for the current account already
    // finds it.
    UIRoot::Inst->Add<AccountPanel>()->Ask([signedIn = signedIn_, cb = std::move(cb)](bool accepted) {
        if (accepted) *signedIn = true;
        ToolManager::inst()->DoAction([cb, accepted] {
            if (accepted)
                cb("", Local());
            else
                cb("the sign-in was cancelled", {});
        });
    });
}

void LocalAccountService::SignOut() {
    gc::Log::Info("account: signed out");
    *signedIn_ = false;
}

void LocalAccountService::RegisterComplianceCallback(ComplianceCB cb) { compliance_ = std::move(cb); }

// Answers only with a registered callback and a non-empty id. The queued action holds a copy of
// the callback, so registering another one later does not redirect it.
void LocalAccountService::StartCompliance(const std::string& unionId) {
    gc::Log::Info("account: compliance started");
    // The stand-in has no minor-protection rules: the account may play.
    if (compliance_ && !unionId.empty())
        ToolManager::inst()->DoAction([cb = compliance_] { cb(500, "login success"); });
}
