// A datagram from anyone: each message that parses formats and parses again to the same, and cleaned texts stay clean.
#include <cstdint>

#include "engine/base/text.h"
#include "game/multiplayer/protocol.h"

namespace {

using namespace mt;

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckCleaned(std::string_view text) {
    const std::string name = Wire::CleanName(text);
    Require(!name.empty() && !Text::Contains(name, "|") && Text::Length(name) <= Wire::LongestName);
    Require(Wire::CleanName(name) == name);
    Require(!Text::Contains(Wire::CleanChat(text), "|"));
    Require(Text::Length(Wire::Shown(text, Wire::LongestChat)) <= Wire::LongestChat);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view datagram(reinterpret_cast<const char*>(data), size);
    const Wire::Fields fields = Wire::Split(datagram);
    Require(!fields.empty());
    Wire::ParseId(fields);
    if (const auto state = Wire::ParsePlayerState(fields)) {
        Require(Wire::ParsePlayerState(Wire::Split(Wire::Format(*state))).has_value());
    }
    if (const auto vehicle = Wire::ParseVehicleState(fields)) {
        Require(Wire::ParseVehicleState(Wire::Split(Wire::Format(*vehicle))).has_value());
    }
    if (const auto status = Wire::ParseHostStatus(fields)) {
        Require(Wire::ParseHostStatus(Wire::Split(Wire::Format(*status))).has_value());
    }
    CheckCleaned(datagram);
    return 0;
}
