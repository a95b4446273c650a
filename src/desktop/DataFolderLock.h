/// Keeps the data folder to one game: two games on one folder would write the save, the pack and the preferences over
/// each other. main holds it for the life of the process, and the system lets it go however the process ends.
#pragma once

#include "engine/io/Files.h"

namespace horde {

class DataFolderLock {
public:
    /// Throws StartRefused, having written nothing, when another game holds the folder. A folder that cannot be
    /// locked at all (one that is read-only, and has never been locked) is warned of and left unlocked.
    explicit DataFolderLock(const Path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return held; }

private:
    int descriptor = -1;
    bool held = false;
};

}  // namespace horde
