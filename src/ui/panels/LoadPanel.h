#pragma once
// The loading screen. For now it only reports when it is asked to show its progress.
#include "ui/framework/BasePanel.h"

#include <functional>

class LoadPanel : public BasePanel {
public:
    void Show(float time, std::function<void()> cb);
};
