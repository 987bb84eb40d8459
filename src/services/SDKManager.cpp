#include "services/SDKManager.h"

#include "platform/Log.h"

void SDKManager::Init() {
    gc::Log::Info("SDKManager Init [placeholder: no ad service yet, ready at once]");
    isReadey_ = true;
}
