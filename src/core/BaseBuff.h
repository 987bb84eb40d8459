#pragma once
// A timed effect on game time, kept by the buff manager under its key.
#include <functional>
#include <string>

class BaseBuff {
public:
    BaseBuff(std::string key, float d, std::function<void()> startCB, std::function<void(float)> updataCB,
             std::function<void()> endCB);
    virtual ~BaseBuff() = default;

    std::string Key;
    float duration;        // seconds; -1 lasts until stopped
    float startTime = 0;   // the remaining seconds
    bool canOverlying = false; // buffs with one key always merge
    bool isPause = false;
    std::function<void()> StartCB;
    std::function<void(float)> UpdataCB;
    std::function<void()> EndCB;
    bool unTimeScaled = false;

    virtual void Start();
    virtual void Update(float time);
    virtual void DurationAdd() {}
    virtual void End();
    virtual void Pause() { isPause = true; }
    virtual void Restore() { isPause = false; }

    bool IsEndless() const { return duration == -1; }
};
