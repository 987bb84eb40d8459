/*
 * Drives the sign-in over an exchangeable AccountService. Init loads the saved identifiers, hands
 * the options to the service and calls Login, which asks for the current account through
 * ChackLoginAsync and goes on to LoginAsync only when there is none. The outcome returns along the
 * same callbacks to Login, which ends the attempt. Each service callback holds a gc::Ref and drops
 * the answer if the control is gone. A replacement service must be set before Init, the one place
 * that passes it the options.
 */
#include "services/TapTapControl.h"

#include "core/DataContral.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "services/LocalAccountService.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/LoadPanel.h"

TapTapControl::TapTapControl() : service_(std::make_unique<LocalAccountService>()) {}
// Defined here because the header only forward-declares AccountService, and unique_ptr needs the
// complete type to delete it.
TapTapControl::~TapTapControl() = default;

std::string TapTapControl::ClientID() { return gc::Settings::GetString("account.clientId"); }
std::string TapTapControl::ClientToken() { return gc::Settings::GetString("account.clientToken"); }

void TapTapControl::SetService(std::unique_ptr<AccountService> service) { service_ = std::move(service); }

void TapTapControl::Init() {
    gc::Log::Info("TapTapControl Init");
    Info = DataContral::Load<TapTapInfo>();
    AccountService::Options options;
    options.clientId = ClientID();
    options.clientToken = ClientToken();
    service_->Init(options);
    Login();
}

void TapTapControl::Login() {
    // A second call during an attempt is dropped; IsRunning falls again only when the outcome
    // arrives.
    if (IsRunning) return;
    IsRunning = true;
    started_ = true;
    const gc::Ref<TapTapControl> self = this;
    ChackLoginAsync([self](bool t) {
        if (!self) return;
        if (t) {
            self->isInit_ = true;
        } else if (UIRoot::Inst) {
            // The loading screen may already be closed, in which case there is no button to show.
            if (LoadPanel* panel = UIRoot::Inst->Get<LoadPanel>()) panel->ShowResetBtn();
        }
        self->IsRunning = false;
    });
}

void TapTapControl::ChackLoginAsync(std::function<void(bool)> cb) {
    const gc::Ref<TapTapControl> self = this;
    // Turns an error text into a log line and cb(false), so that a failed check and a failed
    // sign-in end the same way.
    const auto failed = [cb](const std::string& error) {
        gc::Log::Info("获取用户信息失败 " + error);
        cb(false);
    };
    service_->GetCurrentAccount([self, cb, failed](const std::string& error, std::optional<AccountService::Account> account) {
        if (!self) return;
        // Three outcomes: an error ends the attempt, an account counts as success, and neither of
        // the two means nobody is signed in, so the sign-in starts.
        if (!error.empty()) {
            failed(error);
        } else if (account) {
            gc::Log::Info("用户已登录");
            cb(true);
        } else {
            gc::Log::Info("用户未登录");
            self->LoginAsync(cb, failed);
        }
    });
}

void TapTapControl::LoginAsync(std::function<void(bool)> cb, std::function<void(const std::string&)> fail) {
    const gc::Ref<TapTapControl> self = this;
    service_->SignIn({"public_profile", "basic_info"},
                     [self, cb, fail](const std::string& error, const AccountService::Account& account) {
                         if (!self) return;
                         // The account is read only when the error is empty; on an error the saved
                         // identifiers stay as they were.
                         if (!error.empty()) {
                             if (fail) fail(error);
                             return;
                         }
                         gc::Log::Info("登录成功");
                         self->Info->OpenID = account.openId;
                         self->Info->UniontID = account.unionId;
                         // Saved before the caller hears of the success, so whatever it starts
                         // next finds the identifiers stored.
                         self->Save();
                         if (cb) cb(true);
                     });
}

void TapTapControl::InitCompliance(std::function<void(bool)>) {
    service_->RegisterComplianceCallback([](int, const std::string&) {});
    const gc::Ref<TapTapControl> self = this;
    // Compliance needs the union id, so the account is asked for first; an error or no account
    // starts nothing.
    service_->GetCurrentAccount([self](const std::string& error, std::optional<AccountService::Account> account) {
        if (self && error.empty() && account) self->service_->StartCompliance(account->unionId);
    });
}

void TapTapControl::Save() { DataContral::Save(*Info); }

void TapTapControl::Logout() { service_->SignOut(); }

// The order matters: after the first success a later attempt still reads "signed-in". "failed" is
// what remains when an attempt was started, none is running and none has succeeded.
std::string TapTapControl::State() const {
    if (isInit_) return "signed-in";
    if (IsRunning) return "signing-in";
    return started_ ? "failed" : "idle";
}
