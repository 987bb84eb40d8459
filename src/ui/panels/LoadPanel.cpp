#include "ui/panels/LoadPanel.h"

#include "platform/Log.h"

void LoadPanel::Show(float time, std::function<void()> cb) {
    gc::Log::Info("LoadPanel Show " + std::to_string(time) + " [placeholder: no loading screen is drawn yet]");
    if (cb) cb();
}
