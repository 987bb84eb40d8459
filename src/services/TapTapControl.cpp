#include "services/TapTapControl.h"

#include "platform/Log.h"

void TapTapControl::Init() {
    gc::Log::Info("TapTapControl Init [placeholder: no account service yet, signed in at once]");
    isInit_ = true;
}

void TapTapControl::Login() { Init(); }
