#pragma once

#include <filesystem>
#include <string>

namespace pr {

// The claim of one running copy of the game on its data folder: an exclusive flock on
// "<folder>/instance.lock", held for the life of this object (and of the process). The kernel
// drops it when the process ends, however it ends, so a copy that was killed never blocks the
// next start; the file itself stays and means nothing without the lock on it.
class FolderLock {
  public:
    enum class State {
        Held,    // this copy is the folder's one writer
        InUse,   // another running copy holds the folder: write nothing there
        Failed,  // no lock could be taken (the file cannot be made or locked); see why()
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    const std::string& why() const { return why_; }

    static constexpr const char* kFileName = "instance.lock";

  private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string why_;
};

}  // namespace pr
