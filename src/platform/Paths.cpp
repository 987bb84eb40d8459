/*
 * Settles three folders, for assets, generated assets and user data, each kept in a static string
 * where empty means not chosen yet. The getters fill an empty string on first use and then return
 * the same one, so later changes to the environment have no effect, while a setter replaces it.
 * User data differs: its folder must exist or be created before it is stored. Resource paths are
 * checked by their text alone, without touching the disk.
 */
#include "platform/Paths.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace gc {
namespace {

// A static inside a function is built at the first call, so code running during static
// initialisation can use it too.
std::string& AssetsSlot() {
    static std::string dir;
    return dir;
}
std::string& GeneratedSlot() {
    static std::string dir;
    return dir;
}
std::string& UserSlot() {
    static std::string dir;
    return dir;
}

std::string ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

} // namespace

const std::string& Paths::AssetsDir() {
    std::string& dir = AssetsSlot();
    if (dir.empty()) {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (const char* env = std::getenv("GEARCAR_ASSETS"); env && *env) {
            dir = env;
        } else if (auto beside = ExecutableDir() + "/assets"; fs::is_directory(beside, ec)) {
            dir = beside;
        } else {
            dir = std::string(GEARCAR_SOURCE_DIR) + "/assets";
        }
    }
    return dir;
}

void Paths::SetAssetsDir(std::string dir) { AssetsSlot() = std::move(dir); }

const std::string& Paths::GeneratedAssetsDir() {
    std::string& dir = GeneratedSlot();
    if (dir.empty()) {
        const char* env = std::getenv("GEARCAR_GENERATED_ASSETS");
        dir = env && *env ? env : GEARCAR_GENERATED_ASSETS_DIR;
    }
    return dir;
}

void Paths::SetGeneratedAssetsDir(std::string dir) { GeneratedSlot() = std::move(dir); }

const std::string& Paths::UserDataDir() {
    std::string& dir = UserSlot();
    // When the folder cannot be made the string stays empty, so this returns an empty path and the
    // next call tries again.
    if (dir.empty()) SetUserDataDir(DefaultUserDataDir());
    return dir;
}

// A failure leaves the earlier folder in place.
bool Paths::SetUserDataDir(std::string dir, std::string* error) {
    if (!MakeDirs(dir, error)) return false;
    UserSlot() = std::move(dir);
    return true;
}

std::string Paths::DefaultUserDataDir() {
    if (char* pref = SDL_GetPrefPath("GearChariot", "gearcar")) {
        std::string dir = pref;
        // SDL allocates the string, so it is copied before being freed.
        SDL_free(pref);
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        return dir;
    }
    return ConfigDir() + "/data";
}

std::string Paths::ConfigDir() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/gearcar";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/gearcar";
    return ".gearcar";
}

bool Paths::MakeDirs(const std::string& dir, std::string* error) {
    if (dir.empty()) {
        if (error) *error = "empty folder name";
        return false;
    }
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash: "/a/b" makes "/a", then "/a/b", when
        // find returns npos and ends the loop.
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty()) continue;
        // EEXIST may also mean a plain file of that name; the stat below settles that for the full
        // path.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            if (error) *error = "cannot create folder " + partial + ": " + std::strerror(errno);
            return false;
        }
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (error) *error = dir + " is not a folder";
        return false;
    }
    return true;
}

bool Paths::IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= lets a trailing slash be seen: for "Gear/" the second part starts at 5, the size, is
    // empty and is refused.
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

} // namespace gc
