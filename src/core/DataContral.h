#pragma once
// The static data hub: everything the game reads at run time hangs off it, and it lives for
// the whole run. The configuration document, the save records and the model tree join it as
// they are built.
#include <functional>
#include <string>

class DataContral {
public:
    // Debug currency buttons and the debug path of rewarded videos (setting "debug.isDebug").
    static inline bool IsDebug = false;
    // Shows every game seat's id label (setting "debug.isShowID").
    static inline bool IsShowID = false;
    // The game's chosen time scale, restored after a rewarded video.
    static inline float TimeScale = 1;

    // Loads the configuration and the saves, builds the models, then calls InitFinishCB.
    static void LoadData(std::function<void()> InitFinishCB);
    // Loads the configuration document (path is not used), then calls InitFinishCB if given.
    static void LoadGameConfigurations(const std::string& path, std::function<void()> InitFinishCB);
    static std::string GetStreamingAssetsPath();
};
