#pragma once
// The workshop's main panel. For now only its settings button, which the new player's first
// house of the board disables until the scripted houses are over.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

namespace gc {
class Button;
}

class MainPanel : public BasePanel {
public:
    gc::Ref<gc::Button> SettingBtn;
};
