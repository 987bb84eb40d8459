#include "ui/framework/UIRoot.h"


void UIRoot::SetMask(bool show, float time, std::function<void()> action) {
    gc::Log::Info(std::string("UIRoot SetMask ") + (show ? "on" : "off") + " " + std::to_string(time) +
                  " [placeholder: no mask is drawn yet]");
    if (action) action();
}
