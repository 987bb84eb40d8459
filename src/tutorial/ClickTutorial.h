#pragma once
// A step that highlights one widget (the focus ring closes in on it, a hand points at it) and
// lets only clicks on that widget through; the click — or the optional event — finishes it. The
// ring follows the widget every frame. A widget that does not exist when the step starts, or
// goes away while it waits, finishes the step, so the overlay never holds the player behind a
// button that is not there.
#include "core/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "tutorial/BaseTutorial.h"

#include <functional>

namespace gc {
class Node;
}

class ClickTutorial : public BaseTutorial {
public:
    using TargetFn = std::function<gc::Node*()>;

    // No event, no rotation and no offset, whatever offset and rotate say.
    ClickTutorial(TutorialPanel* panel, bool isUI, gc::Vec3 offset, TargetFn getTargetTra, std::function<void()> onComplete,
                  bool rotate);
    ClickTutorial(TutorialPanel* panel, bool isUI, gc::Vec3 offset, TargetFn getTargetTra, Events evt,
                  std::function<void()> onComplete, bool rotate);
    ~ClickTutorial() override;

    TargetFn GetTargetTra;
    std::function<void()> OnComplete;
    gc::Ref<gc::Node> ClickTarget;
    bool IsUI;
    Events evt;
    bool IsRotate;
    gc::Vec3 Offset;

    bool IsFinish() const override;
    void Begin() override;
    void End() override;
    const char* Kind() const override { return "click"; }
    // The point to tap in the reference frame: the widget's point at Offset (its centre for a
    // zero offset), or a world target's point on the screen.
    gc::Vec2 FocusPoint() const;

private:
    void StopListening();
    bool listening_ = false;
};
