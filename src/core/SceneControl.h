#pragma once
// Switches between the workshop scene and the battle scene.
#include "core/Enums.h"

#include <functional>

class SceneControl {
public:
    static inline SceneType CurrentScene = SceneType::ReadyScene;
    // Handed in with a scene change and kept; nothing calls it.
    static inline std::function<void()> SceneStartCB;
    // Hands the level type of a scene change to the current world; set by the application,
    // since the world model builds on this folder.
    static inline std::function<void(LevelType)> SetLevelType;
    // How the interface covers a change; set by the application, since the interface builds on
    // this folder. ShowLoading opens the loading panel. SetMask fades the full-screen mask to an
    // alpha (1 covers, 0 uncovers) over the given seconds and then runs the action; it answers
    // false when there is no interface to cover the change, and then runs nothing.
    static inline std::function<void()> ShowLoading;
    static inline std::function<bool(float value, float seconds, std::function<void()> action)> SetMask;

    // Sets the current scene first (so the new scene's objects read it), optionally opens the
    // loading panel, then loads the scene in place of the current one.
    static void LoadScene(SceneType sceneType, LevelType levelType, bool showLoad, std::function<void()> cb);
    // The same behind the full-screen mask, without the loading panel.
    static void LoadSceneFast(SceneType sceneType, LevelType levelType, std::function<void()> cb);
};
