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
/// Saves and preferences: `$XDG_DATA_HOME/morvena-trusa`. The first write makes it.
std::filesystem::path User();

}  // namespace Paths

/// Whole files. Nothing here throws; an operation that returns an error text returns an empty one on success.
namespace Files {

bool Exists(const std::filesystem::path& path);
/// Empty when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Writes a temporary file, syncs it, reads it back and only then renames it over `path`, so that a kill or a full
/// disk leaves the old file whole. Makes missing folders.
[[nodiscard]] std::string Write(const std::filesystem::path& path, std::string_view content);
/// A file that is already gone is no error.
std::string Remove(const std::filesystem::path& path);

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
