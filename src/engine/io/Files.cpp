#include "engine/io/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace horde {
namespace {

constexpr mode_t everyoneMode = 0666;
constexpr mode_t ownerOnlyMode = 0600;
constexpr std::string_view temporarySuffix = ".tmp";

/// The name that ReplaceFile gives: the file's own, the number of a process, and the suffix.
bool IsTemporaryName(std::string_view name) {
    if (!name.ends_with(temporarySuffix)) return false;
    name.remove_suffix(temporarySuffix.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    return name.find_first_not_of("0123456789", dot + 1) == std::string_view::npos;
}

class OpenFile {
public:
    OpenFile(const Path& path, int flags, mode_t mode = everyoneMode)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        Check(descriptor >= 0, "open");
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        // Room for the whole file at once: a buffer that doubles as it fills holds up to twice the file as it moves.
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) bytes.reserve(status.st_size);
        char buffer[1 << 16];
        while (const ssize_t count = read(descriptor, buffer, sizeof buffer)) {
            Check(count > 0 || errno == EINTR, "read");
            if (count > 0) bytes.append(buffer, count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            Check(count >= 0 || errno == EINTR, "write");
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    /// All of the bytes at the end, or none: a disk that takes only some of them is given back the room.
    void Append(std::string_view bytes) const {
        const off_t end = lseek(descriptor, 0, SEEK_END);
        try {
            Write(bytes);
        } catch (...) {
            // Should this fail too, the caller still hears of the write.
            if (end >= 0) std::ignore = ftruncate(descriptor, end);
            throw;
        }
    }

    void Sync() const { Check(fsync(descriptor) == 0, "sync"); }

private:
    void Check(bool succeeded, std::string_view action) const {
        if (!succeeded) Fail("cannot {} {}: {}", action, path.string(), std::strerror(errno));
    }

    const Path& path;  // the caller's
    int descriptor;
};

}  // namespace

std::string ReadBytes(const Path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string ReadText(const Path& path) {
    return std::string(WithoutByteOrderMark(ReadBytes(path)));
}

std::optional<std::string> ReadTextIfExists(const Path& path) {
    if (access(path.c_str(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    return ReadText(path);
}

void ReplaceFile(const Path& path, std::string_view bytes, FileAccess access) {
    const Path temporary = fmt::format("{}.{}{}", path.string(), getpid(), temporarySuffix);
    unlink(temporary.c_str());  // one left by a killed run of the same number would keep its own permissions
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL,
                            access == FileAccess::OwnerOnly ? ownerOnlyMode : everyoneMode);
        file.Write(bytes);
        file.Sync();
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
            Fail("cannot replace {}: {}", path.string(), std::strerror(errno));
        }
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void RemoveLeftTemporaryFiles(const Path& folder) {
    namespace fs = std::filesystem;
    std::error_code failure;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, failure), end;
         !failure && entry != end; entry.increment(failure)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && IsTemporaryName(entry->path().filename().string())) {
            fs::remove(entry->path(), ignored);
        }
    }
}

void AppendToFile(const Path& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Append(bytes);
}

}  // namespace horde
