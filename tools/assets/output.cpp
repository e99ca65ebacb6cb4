/*
 * Turns the error text that a failed write returns into an exception that also names the file.
 */
#include "output.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/files.h"

namespace mt::assets {

void WriteAsset(const std::filesystem::path& file, std::string_view content) {
    const std::string error = Files::Write(file, content);
    if (!error.empty()) throw std::runtime_error(fmt::format("{}: {}", file.string(), error));
}

}  // namespace mt::assets
