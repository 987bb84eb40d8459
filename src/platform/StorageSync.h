#pragma once
// Makes files written in the user-data folder durable beyond the file system's own syncing.
// The desktop's files are durable once written and synced, so Flush does nothing there. A browser
// page keeps its files in memory and copies the folder into the browser's persistent storage
// (IndexedDB) only when asked, so the save store calls Flush after every transaction: a reload or
// a closed tab then finds the last save. The copy is one IndexedDB transaction, so the storage
// holds the folder as it was at one flush or at the next, never a mixture.
namespace gc {

class StorageSync {
public:
    static void Flush();
};

} // namespace gc
