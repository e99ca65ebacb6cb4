/*
 * Finds the game's folders and reads, replaces and removes files, reporting failure by an empty
 * result or a message; only `TemporaryFolder` throws. Reads go through a descriptor that must be a
 * regular file, and `ReadData` adds the data folder's own checks and a warning. `Write` fills a
 * temporary file beside the target, syncs it, reads it back and renames it into place, so the
 * target holds either the old content or the new. A temporary file carries its process's number,
 * by which `RemoveAbandonedTemporaries` later tells leftovers from files still in use.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "engine/base/log.h"

namespace mt {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view FolderName = "morvena-trusa";

// While this is empty, `Paths::Data` works the folder out from where the program lies.
fs::path chosenDataFolder;

// Owns one open file and closes it at the end of its scope. It cannot be copied, as two owners
// would close the same number twice.
class Descriptor {
public:
    // The mode counts only when `O_CREAT` makes the file. `O_CLOEXEC` keeps the descriptor from
    // leaking into programs that this process starts.
    Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

// Call it straight after the failure, before another system call can overwrite `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return LastError();
    while (!content.empty()) {
        // A write may take only part of the content, so what it took is cut off and the loop goes
        // on with the rest. An interrupted one is tried again.
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(file.Number()) == 0 ? std::error_code{} : LastError();
}

/// Makes a rename in the folder survive a power cut, where the file system can.
void SyncFolder(const fs::path& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Number());
}

/// The size of an open regular file; none for anything else, or for a file that is not open.
std::optional<std::size_t> RegularFileSize(const Descriptor& file) {
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return static_cast<std::size_t>(status.st_size);
}

// Stays in the target's folder, because a rename cannot cross file systems.
fs::path TemporaryPath(const fs::path& path, pid_t owner) {
    return fmt::format("{}.{}.tmp", path.string(), owner);
}

/// The process that `Write` named in a temporary file's name; none when the name is not of that form.
std::optional<pid_t> OwnerOf(const fs::path& file) {
    if (file.extension() != ".tmp") return {};
    // For "save.dat.1234.tmp" the stem is "save.dat.1234" and its extension ".1234", so the owner
    // is 1234. A plain "notes.tmp" leaves an empty extension and has no owner.
    const std::string number = file.stem().extension().string();
    if (number.size() < 2) return {};
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(number.data() + 1, number.data() + number.size(), owner);
    // The whole text must be a number. Zero and negatives are refused because `kill` takes them
    // for process groups.
    if (error != std::errc{} || end != number.data() + number.size() || owner <= 0) return {};
    return owner;
}

bool IsRunning(pid_t process) {
    // Signal 0 delivers nothing and only checks that the process exists. `EPERM` means that it
    // does, under another account.
    return kill(process, 0) == 0 || errno == EPERM;
}

/// Why a file of the data folder is not read; empty when nothing stands in its way.
std::string Refusal(const fs::path& path, std::size_t mostBytes) {
    if (!Paths::IsWithin(Paths::Data(), path)) return "it leads out of the game's folder";
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) return "it cannot be read";
    if (fs::is_directory(status)) return "it is a folder";
    if (!fs::is_regular_file(status)) return "it is no regular file";
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error) return "it cannot be read";
    if (bytes > mostBytes) return fmt::format("it holds {} bytes, more than the {} that one may", bytes, mostBytes);
    return "";
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The home folder that the system's user database gives this process's account; empty when it gives none.
fs::path AccountHome() {
    constexpr std::size_t MostBytes = 1 << 20;
    passwd entry{};
    passwd* found = nullptr;
    // Starts at 4096 bytes and doubles while `ERANGE` says that the entry does not fit, up to
    // `MostBytes`.
    for (std::vector<char> buffer(1 << 12); buffer.size() <= MostBytes; buffer.resize(buffer.size() * 2)) {
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE) continue;
        // `pw_dir` points into `buffer`, so it is copied into a path before the buffer goes.
        return error == 0 && found && found->pw_dir ? found->pw_dir : "";
    }
    return {};
}

}  // namespace

fs::path Paths::Program() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path Paths::Data() {
    // A program in /opt/game/bin finds its data in /opt/game/share, under `FolderName`.
    return chosenDataFolder.empty() ? Program().parent_path() / "share" / FolderName : chosenDataFolder;
}

void Paths::SetData(const fs::path& folder) {
    chosenDataFolder = folder;
}

fs::path Paths::User() {
    // A relative folder would follow wherever the game was started, and the saves would seem lost from elsewhere.
    if (const fs::path dataHome = FromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / FolderName;
    fs::path home = FromEnvironment("HOME");
    if (!home.is_absolute()) home = AccountHome();
    // Empty when no absolute home is known, which a caller must check before it appends a file
    // name.
    return home.is_absolute() ? home / ".local/share" / FolderName : fs::path{};
}

bool Paths::IsWithin(const fs::path& folder, const fs::path& path) {
    std::error_code error;
    const fs::path outer = fs::weakly_canonical(folder, error);
    if (error) return false;
    const fs::path inner = fs::weakly_canonical(path, error);
    if (error) return false;
    // Compares whole path components after links and ".." are resolved, so /data/ab is not within
    // /data/a. The folder counts as within itself.
    const auto [end, unused] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

bool Files::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const fs::path& path, std::size_t mostBytes) {
    // Not blocking, so that opening a pipe returns at once and the check below refuses it.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    const std::optional<std::size_t> size = RegularFileSize(file);
    if (!size) return {};
    std::string content;
    content.reserve(std::min(*size, mostBytes));
    char block[1 << 16];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) content.append(block, count);
        // Checked against what has arrived, not the size measured at the start, since the file may
        // grow while it is read.
        if (content.size() > mostBytes) return {};
    }
    return content;
}

std::optional<std::string> Files::ReadPart(const fs::path& path, std::size_t offset, std::size_t count,
                                           std::size_t* size) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    const std::optional<std::size_t> regular = RegularFileSize(file);
    if (!regular) return {};
    const std::size_t whole = *regular;
    if (size) *size = whole;
    // Cut to what the file holds: 100 bytes from offset 950 of a 1000-byte file give 50. From the
    // end onwards the result is an empty string, not a missing one.
    std::string content(offset < whole ? std::min(count, whole - offset) : 0, '\0');
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t got =
            pread(file.Number(), content.data() + done, content.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        // Zero here means that the file shrank after it was measured; a partly filled string is
        // not handed out.
        if (got <= 0) return {};
        done += static_cast<std::size_t>(got);
    }
    return content;
}

std::optional<std::string> Files::ReadData(const fs::path& path, std::string_view kind, std::size_t mostBytes,
                                           std::size_t readBytes, std::size_t* size) {
    // A missing file is no fault and gives no warning, unlike every refusal below.
    if (!Exists(path)) return {};
    std::string refusal = Refusal(path, mostBytes);
    std::optional<std::string> bytes;
    if (refusal.empty()) {
        std::size_t whole = 0;
        bytes = ReadPart(path, 0, std::min(readBytes, mostBytes + 1), &whole);
        if (size) *size = whole;
        // It may have changed since it was measured.
        if (!bytes || whole > mostBytes) refusal = "it cannot be read";
    }
    if (refusal.empty()) return bytes;
    Log::Warning("The {} {} is left out: {}", kind, path.string(), refusal);
    return {};
}

std::string Files::Write(const fs::path& path, std::string_view content) {
    const fs::path temporary = TemporaryPath(path, getpid());
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (!error) error = WriteAndSync(temporary, content);
    // Reads the copy back while the old file is still in place, so a bad copy is never renamed
    // over it.
    if (!error && Read(temporary, content.size()) != content) error = std::make_error_code(std::errc::io_error);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        Remove(temporary);
        return error.message();
    }
    // Comes after the rename, which is what it makes last. Its failure is not reported, as the new
    // content is already in place.
    SyncFolder(path.parent_path());
    return {};
}

std::string Files::Remove(const fs::path& path) {
    std::error_code error;
    // A file that is already gone is no error, so the result is empty then too.
    fs::remove(path, error);
    return error ? error.message() : "";
}

void Files::RemoveAbandonedTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator{};
         entry.increment(error)) {
        const std::optional<pid_t> owner = OwnerOf(entry->path());
        std::error_code unknownType;
        // This process's own temporaries stay, since it is running. A leftover whose number now
        // belongs to another process stays as well, until a later call finds that number free.
        if (owner && !IsRunning(*owner) && entry->is_regular_file(unknownType)) Remove(entry->path());
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / fmt::format("{}-XXXXXX", FolderName);
    // `mkdtemp` replaces the six X's in place, so `pattern` holds the real name only after this
    // succeeds.
    if (!mkdtemp(pattern.data())) throw fs::filesystem_error("no temporary folder", pattern, LastError());
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Errors are swallowed, because a destructor must not throw.
    fs::remove_all(_path, ignored);
}

}  // namespace mt
