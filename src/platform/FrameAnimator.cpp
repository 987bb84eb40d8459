/*
 * Turns elapsed time into a frame index and gives that frame's path to each SpriteKeyable
 * component on the node. Update works the index out from the total time instead of counting calls,
 * so a slow frame skips pictures and the animation keeps its pace.
 */
#include "platform/FrameAnimator.h"

#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/SpriteKeyable.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace gc {

void FrameAnimator::OnEnable() {
    elapsed_ = 0;
    // No frame has index -1, so ShowFrame(0) sets the picture even when frame 0 was the last one
    // shown.
    current_ = -1;
    ShowFrame(0);
}

void FrameAnimator::Update() {
    if (frames_.empty() || fps_ <= 0) return;
    elapsed_ += unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    const int count = static_cast<int>(frames_.size());
    // At 10 fps, 0.37 s gives step 3; with three frames, looping shows 3 % 3 = 0, while holding
    // stays at index 2.
    const auto step = static_cast<long long>(std::floor(elapsed_ * fps_));
    ShowFrame(loop_ ? static_cast<int>(step % count) : static_cast<int>(std::min<long long>(step, count - 1)));
}

void FrameAnimator::ShowFrame(int frame) {
    if (frame == current_ || frame < 0 || frame >= static_cast<int>(frames_.size())) return;
    current_ = frame;
    for (std::size_t i = 0; i < node()->ComponentCount(); ++i)
        if (auto* target = dynamic_cast<SpriteKeyable*>(node()->ComponentAt(i))) target->SetSpritePath(frames_[static_cast<std::size_t>(frame)]);
}

void FrameAnimator::Load(const nlohmann::json& fields) {
    if (const auto it = fields.find("frames"); it != fields.end()) {
        if (it->is_array() && std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_string(); })) {
            frames_.clear();
            for (const auto& v : *it) frames_.push_back(v.get<std::string>());
        } else {
            JsonFields::Warn(fields, "frames", "takes a list of picture paths");
        }
    }
    JsonFields::Read(fields, "fps", fps_);
    // A rate of 0 makes Update return early, which holds the current picture.
    if (!std::isfinite(fps_) || fps_ < 0) fps_ = 0;
    JsonFields::Read(fields, "loop", loop_);
    JsonFields::Read(fields, "unscaledTime", unscaled_);
}

} // namespace gc
