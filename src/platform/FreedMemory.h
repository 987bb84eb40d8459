#pragma once
// Hands memory the program has freed back to the system. The C library keeps freed heap pages
// for later allocations, so pictures, textures and a scene left behind would keep counting in the
// resident set; this is called after such a release (a scene load, idle textures and copies
// dropped), not every frame.
namespace gc {

class FreedMemory {
public:
    // Gives blocks of kLargeBlock bytes and more (pictures, their copies, textures, sounds) mappings
    // of their own, so freeing one hands its pages back at once. Otherwise the C library raises
    // that limit as such blocks come and go and places them in the heap, where a freed one left a
    // hole the resident set kept (10 MB after the switch to the battle).
    static constexpr int kLargeBlock = 128 * 1024;
    static void KeepLargeBlocksApart();
    static void Return();
};

} // namespace gc
