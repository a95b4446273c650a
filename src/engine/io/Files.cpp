#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/io/JsonText.h"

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

/// The file that a temporary file of ReplaceFile was to replace.
Path ReplacedBy(const Path& temporary) {
    const std::string name = temporary.string();
    return name.substr(0, name.rfind('.', name.size() - temporarySuffix.size() - 1));
}

/// Whether what a killed process left is all that it meant to write: a cut JSON text does not parse.
bool HoldsWholeJson(const Path& file) {
    try {
        return !Json::Parse(ReadText(file)).IsNull();
    } catch (const std::exception&) {
        return false;
    }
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

void SyncFolderOf(const Path& file) {
    OpenFile(std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void RenameOver(const Path& temporary, const Path& file) {
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        Fail("cannot replace {}: {}", file.string(), std::strerror(errno));
    }
}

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
        RenameOver(temporary, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void KeepCopy(const Path& file, const Path& copy) {
    if (link(file.c_str(), copy.c_str()) != 0) {
        // Some disks have no second names; nothing takes `copy` before the whole of it is written and synced.
        if (errno == EEXIST) Fail("cannot copy {} to {}: {}", file.string(), copy.string(), std::strerror(errno));
        ReplaceFile(copy, ReadBytes(file), FileAccess::OwnerOnly);
        return;
    }
    SyncFolderOf(copy);
}

void RemoveLeftTemporaryFiles(const Path& folder) {
    namespace fs = std::filesystem;
    struct Left {
        Path path;
        fs::file_time_type written;
    };
    std::vector<Left> left;
    std::error_code failure;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, failure), end;
         !failure && entry != end; entry.increment(failure)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && IsTemporaryName(entry->path().filename().string())) {
            left.push_back({entry->path(), entry->last_write_time(ignored)});
        }
    }
    std::ranges::sort(left, std::greater{}, &Left::written);
    for (const Left& file : left) {
        std::error_code ignored;
        const Path replaced = ReplacedBy(file.path);
        // A game killed as it wrote its first save, or by an older version that moved the save away before writing.
        if (replaced.extension() == ".json" && !fs::exists(replaced, ignored) && !ignored &&
            HoldsWholeJson(file.path)) {
            try {
                OpenFile(file.path, O_RDONLY).Sync();
                RenameOver(file.path, replaced);
                SyncFolderOf(replaced);
            } catch (const std::exception&) {
                // Left as it is, for the next start to try again.
            }
            continue;
        }
        fs::remove(file.path, ignored);
    }
}

void AppendToFile(const Path& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Append(bytes);
}

}  // namespace horde
