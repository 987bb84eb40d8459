#pragma once
// Runs every timed buff on game time, in every scene; the game clock drives it once a frame.
#include "core/BaseBuff.h"

#include <memory>
#include <string>
#include <vector>

class BuffMgr {
public:
    static BuffMgr& Inst();

    void Init();
    // Advances every buff by the frame's game time; ended ones leave and run End().
    void BuffUpdate();
    // A buff whose key is present merges into it (an endless one stays as it is); else it starts.
    void AddBuff(std::shared_ptr<BaseBuff> b);
    bool HasBuff(const std::string& key) const;
    bool HasBuff() const { return !allbuffs.empty(); }
    BaseBuff* GetBuff(const std::string& key) const;
    bool IsBuffRuning(const std::string& key) const;
    void LessBuffTime(const std::string& key, float time);
    void StopAllBuff();
    float GetEnemyTime() const { return GameTime; }

    std::vector<std::shared_ptr<BaseBuff>> allbuffs;
    float GameTime = 0;
};
