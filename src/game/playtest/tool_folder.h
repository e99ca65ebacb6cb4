#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace mt {

/// Where the harness leaves its reports: "Kodvik", beside the data folder.
inline std::filesystem::path ToolFile(std::string_view name) {
    return Paths::Data() / ".." / "Kodvik" / name;
}

/// A failure is logged, and false.
inline bool WriteReport(const std::filesystem::path& file, std::string_view text) {
    const std::string error = Files::Write(file, text);
    if (!error.empty()) Log::Error("Cannot write {}: {}", file.string(), error);
    return error.empty();
}

}  // namespace mt
