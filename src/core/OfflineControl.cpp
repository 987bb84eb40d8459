#include "core/OfflineControl.h"

#include "platform/Log.h"

void OfflineControl::Init() {
    gc::Log::Info("OfflineControl Init [placeholder: time away is not measured yet]");
}
