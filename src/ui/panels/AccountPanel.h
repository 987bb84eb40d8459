#pragma once
// The local account service's sign-in screen, above the loading screen: it names the local
// account and asks the player to continue ("Root/Yes", signs in) or not ("Root/No", cancels).
// Either button closes it and the asker hears the answer once.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

#include <functional>

namespace gc {
class Button;
} // namespace gc

class AccountPanel : public BasePanel {
public:
    // Above the loading screen (1000) and the video panels.
    static constexpr int kSortOrder = 1003;
    gc::Ref<gc::Button> YesBtn; // "Root/Yes"
    gc::Ref<gc::Button> NoBtn;  // "Root/No"

    void Awake() override;
    void Init() override;
    void Close() override;
    void Ask(std::function<void(bool)> answer);
    void Answer(bool accepted);

private:
    std::function<void(bool)> answer_;
};
