#pragma once
// The button of a rewarded-video offer. It follows the video's readiness: interactable with its
// child "Active" shown while a video is ready, not interactable with "UnActive" shown while none
// is, checked each time it is enabled and at every Events::OnRewardADStateChange. ShowRewardAD
// makes it non-interactable until the next readiness change and asks for the video.
#include "core/EvtDispatcher.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <string>

namespace gc {
class Button;
class Node;
} // namespace gc

class ADButton : public gc::Component {
public:
    gc::Ref<gc::Button> Btn;
    gc::Ref<gc::Node> Active;
    gc::Ref<gc::Node> UnActive;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void ChackBtnState();
    void ShowRewardAD(const std::string& evtName, std::function<void(bool)> cb);
    // The video offer of a button: through its ADButton, or straight to the service without one.
    static void Ask(gc::Button* button, const std::string& evtName, std::function<void(bool)> cb);

private:
    void OnStateChange(const EvtParam&) { ChackBtnState(); }

    bool listening_ = false;
};
