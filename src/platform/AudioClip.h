#pragma once
// A loaded sound: its name, the file it came from and the backend's decoded data.
#include <memory>
#include <string>

namespace gc {

class AudioClip {
public:
    AudioClip(std::string name, std::string file, std::shared_ptr<void> data)
        : name_(std::move(name)), file_(std::move(file)), data_(std::move(data)) {}
    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    // The backend's own data (null for the silent backend).
    void* Data() const { return data_.get(); }

private:
    std::string name_;
    std::string file_;
    std::shared_ptr<void> data_;
};

} // namespace gc
