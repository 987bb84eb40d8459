#pragma once
// A fresh folder under /tmp for a benchmark's saves (named after prefix), removed with everything
// in it when the object goes, so runs leave nothing behind. Making it fails loudly: a benchmark
// without its folder would measure nothing worth reading.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix) {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror(("cannot make a folder like " + pattern).c_str());
            std::exit(1);
        }
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
