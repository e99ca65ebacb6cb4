#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mt {

namespace Paths {

/// The folder that holds the running executable.
std::filesystem::path Program();
/// The resource folders: `share/morvena-trusa` beside the executable's folder, unless `SetData` chose another.
std::filesystem::path Data();
void SetData(const std::filesystem::path& folder);
/// Saves and preferences: `$XDG_DATA_HOME/morvena-trusa`, else `.local/share/morvena-trusa` in `$HOME`, else in the
/// home folder that the system keeps for the account; only an absolute one counts. The first write makes it. Empty
/// when there is none: then nothing lasts beyond the run, and nothing is written below the working folder instead.
std::filesystem::path User();
/// Whether `path`, with every link along it followed, names `folder` or something inside it. A data file that names
/// another file may name only one within the game's own folders: a link that leads out counts as outside.
bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& path);

}  // namespace Paths

/// Whole files. Nothing here throws; an operation that returns an error text returns an empty one on success.
namespace Files {

bool Exists(const std::filesystem::path& path);
/// What a file may hold when its reader chooses no less.
constexpr std::size_t MostFileBytes = std::size_t{1} << 30;
/// Empty when the file is missing, cannot be read, is no regular file (a pipe would wait for a writer for ever, a
/// device may never end) or holds more than `mostBytes`, which each caller chooses beyond what a sound file of its kind
/// holds.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t mostBytes = MostFileBytes);
/// Up to `count` bytes from `offset` on, fewer at the file's end. Empty as `Read` is; its size, when asked for, is that
/// of the whole file.
std::optional<std::string> ReadPart(const std::filesystem::path& path, std::size_t offset, std::size_t count,
                                    std::size_t* size = nullptr);
/// Reads a file of the data folder as every loader of it does: at most its first `readBytes`, and the size of the whole
/// file into `size` when asked for. Empty and silent when it is missing, which its loader tells or allows for. Empty,
/// with one warning that names the file, the kind of file that `kind` names ("model", "sound") and why, when it leads
/// out of the data folder, is a folder, a pipe or another thing that is no regular file, holds more than `mostBytes`,
/// or cannot be read.
std::optional<std::string> ReadData(const std::filesystem::path& path, std::string_view kind, std::size_t mostBytes,
                                    std::size_t readBytes = MostFileBytes, std::size_t* size = nullptr);
/// Writes a temporary file, syncs it, reads it back and only then renames it over `path`, so that a kill or a full
/// disk leaves the old file whole. Makes missing folders.
[[nodiscard]] std::string Write(const std::filesystem::path& path, std::string_view content);
/// A file that is already gone is no error.
std::string Remove(const std::filesystem::path& path);
/// Removes the temporary files that `Write` left in the folder when a kill or a power cut came before its rename. Those
/// of a process that still runs, such as a second game, are its own and stay.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder);

}  // namespace Files

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace mt
