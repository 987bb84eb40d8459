#pragma once
// Plays a list of pictures on the image or sprite renderer of its node, a frame at a time, from
// the first each time the node becomes active: looping, or holding the last frame.
//
// Template values: "frames" (resource paths), "fps" (frames a second, default 10), "loop"
// (default true), "unscaledTime" (default false: game time).
#include "platform/Component.h"

#include <string>
#include <vector>

namespace gc {

class FrameAnimator : public Component {
public:

    void OnEnable() override;
    void Update() override;
    void Load(const nlohmann::json& fields) override;

private:
    void ShowFrame(int frame);

    std::vector<std::string> frames_;
    float fps_ = 10;
    bool loop_ = true;
    bool unscaled_ = false;
    float elapsed_ = 0;
    int current_ = -1;
};

} // namespace gc
