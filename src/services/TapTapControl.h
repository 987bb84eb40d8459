#pragma once
// The account service's object in the start scene. Init loads the saved account identifiers
// (TapTapInfo), starts the account service and signs in: Login runs one attempt at a time —
// it checks for a signed-in account and, when there is none, runs the service's sign-in,
// which stores and saves the account's two identifiers. IsInit turns true with the first
// success of the run and never back; a failed, cancelled or erroring attempt shows the loading
// screen's retry button, which calls Login again. Every answer of the service comes on a later
// frame. The client id and token are settings ("account.clientId", "account.clientToken")
// handed to the service only; they are never written to the log.
#include "core/SceneService.h"
#include "core/save/TapTapInfo.h"
#include "platform/Ref.h"

#include <functional>
#include <memory>
#include <string>

class AccountService;

class TapTapControl : public SceneService<TapTapControl, true> {
public:
    TapTapControl();
    ~TapTapControl() override;

    static std::string ClientID();
    static std::string ClientToken();

    std::shared_ptr<TapTapInfo> Info = std::make_shared<TapTapInfo>();
    bool IsRunning = false;

    void Init();
    void Login();
    // Checks for a signed-in account and signs in when there is none; cb hears the outcome once.
    void ChackLoginAsync(std::function<void(bool)> cb);
    // Runs the sign-in; on success stores and saves the identifiers and calls cb(true). A
    // failure or cancellation reaches fail with its message instead.
    void LoginAsync(std::function<void(bool)> cb, std::function<void(const std::string&)> fail);
    // Starts the compliance module for the signed-in account (cb is not called).
    void InitCompliance(std::function<void(bool)> cb);
    void Save();
    void Logout();
    bool IsInit() const { return isInit_; }
    // "idle" (not started), "signing-in", "signed-in" or "failed" (the retry button waits).
    std::string State() const;
    // The service behind this control (the local stand-in unless a test sets another).
    void SetService(std::unique_ptr<AccountService> service);

private:
    std::unique_ptr<AccountService> service_;
    bool isInit_ = false;
    bool started_ = false;
};
