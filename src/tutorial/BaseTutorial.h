#pragma once
// One step of a guided sequence, played by the tutorial panel: Begin when it starts, IsFinish
// asked every frame, End when it finished. The panel runs the last step's End a second time when
// the sequence ends, so every End must tolerate running twice.
class TutorialPanel;

class BaseTutorial {
public:
    explicit BaseTutorial(TutorialPanel* panel);
    virtual ~BaseTutorial() = default;
    BaseTutorial(const BaseTutorial&) = delete;
    BaseTutorial& operator=(const BaseTutorial&) = delete;

    // The panel that plays the step (it owns the step).
    TutorialPanel* panel;
    bool isFinish = false;

    virtual bool IsFinish() const;
    virtual void Begin();
    virtual void End();
    // What the step waits for, for the driver: "event", "click" or "image".
    virtual const char* Kind() const = 0;
};
