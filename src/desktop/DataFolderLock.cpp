#include "desktop/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "desktop/StartRefused.h"
#include "desktop/host/SystemClock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/Debug.h"

namespace horde {
namespace {

constexpr const char* lockName = "game.lock";
constexpr mode_t lockMode = 0644;

/// The process that holds the lock wrote its number into the file; empty when it could not.
std::string Holder(int descriptor) {
    char digits[32] = {};
    const ssize_t count = pread(descriptor, digits, sizeof digits - 1, 0);
    const std::string_view number = count > 0 ? Trim(std::string_view(digits, count)) : "";
    return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos
               ? fmt::format(" (process {})", number)
               : "";
}

/// A signal that comes as the lock is asked for says nothing of the lock.
int Lock(int descriptor) {
    int result = 0;
    while ((result = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return result;
}

}  // namespace

DataFolderLock::DataFolderLock(const Path& folder) {
    const Path file = folder / lockName;
    // The lock file is made once and kept: removing it would let a third game lock a file of its own beside it.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, lockMode);
    const bool writable = descriptor >= 0;
    int failure = errno;
    if (!writable) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder can still be held
    if (descriptor >= 0 && Lock(descriptor) == 0) {
        held = true;
        const std::string number = fmt::format("{}\n", getpid());
        // Only a help to the message below, so a full disk may cost it.
        if (writable && ftruncate(descriptor, 0) == 0) {
            std::ignore = pwrite(descriptor, number.data(), number.size(), 0);
        }
        return;
    }
    if (descriptor >= 0) failure = errno;
    if (failure == EWOULDBLOCK) {
        const std::string holder = Holder(descriptor);
        close(descriptor);
        throw StartRefused(
            fmt::format("the game is running already{} on the data folder {}, and two games on one "
                        "folder would write over each other's saves. This one ends.",
                        holder, folder.string()));
    }
    const std::string warning = fmt::format("Cannot lock {}, so another game could use the data folder too: {}",
                                            file.string(), std::strerror(failure));
    Log(LogKind::Warning, warning);
    // The engine, whose log this would be, is not up yet; and a player who missed the terminal looks in the file.
    Debug::WriteToFile(folder, SystemClock().UtcMilliseconds(), LogLevel::Warning, warning);
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace horde
