#pragma once
// A fresh folder under /tmp (named after prefix) for one test or benchmark, removed with
// everything in it when the object goes, so runs leave nothing behind. Failing to make one is
// said and ends the program: nothing run without its folder would be worth reading.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "gearcar-test") {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror(("cannot make a folder like " + pattern).c_str());
            std::exit(1);
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
