#pragma once
// Where the game finds its assets and keeps the player's files.
#include <string>
#include <string_view>

namespace gc {

class Paths {
public:
    // The assets folder: GEARCAR_ASSETS, else "assets" beside the program, else the source tree's.
    static const std::string& AssetsDir();
    static void SetAssetsDir(std::string dir);
    // The assets the build makes from source data (the configuration document):
    // GEARCAR_GENERATED_ASSETS, else the build tree's folder. Resources looks there first, then
    // in the assets folder, where a packaged game keeps them.
    static const std::string& GeneratedAssetsDir();
    static void SetGeneratedAssetsDir(std::string dir);
    // The user-data folder (saves, log). Set at start from --save-dir, a setting or the platform's
    // preference path; created with owner-only access.
    static const std::string& UserDataDir();
    static bool SetUserDataDir(std::string dir, std::string* error = nullptr);
    // The platform's default user-data folder.
    static std::string DefaultUserDataDir();
    // The user config folder ($XDG_CONFIG_HOME/gearcar or ~/.config/gearcar).
    static std::string ConfigDir();
    // Creates a folder and its parents with mode 0700; true when it exists afterwards.
    static bool MakeDirs(const std::string& dir, std::string* error = nullptr);
    // A resource path from data ("Gear/MainGear") is relative, with no "..", "." or empty parts.
    static bool IsSafeResourcePath(std::string_view path);
};

} // namespace gc
