#pragma once
// Hands memory the program has freed back to the system. The C library keeps freed heap pages
// for later allocations, so pictures, textures and a scene left behind would keep counting in the
// resident set; this is called after such a release (a scene load, idle textures and copies
// dropped), not every frame.
namespace gc {

class FreedMemory {
public:
    static void Return();
};

} // namespace gc
