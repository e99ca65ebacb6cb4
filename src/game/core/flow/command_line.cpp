/*
 * Checks the program's arguments against one table of options, which also supplies the printed
 * help. Refusal walks the arguments in order and stops at the first unknown one or at a request
 * for help. It does not read or check the values.
 */
#include "game/core/flow/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace mt {
namespace {

struct Option {
    std::string_view name;
    std::string_view value;  ///< Empty for a switch.
    std::string_view meaning;
};

constexpr std::array Options{
    Option{.name = "--touch", .meaning = "dodirne kontrole, kao na telefonu"},
    Option{.name = "-server", .meaning = "namjenski server: bez prozora, bez igrača i bez zvuka"},
    Option{.name = "-port", .value = "N", .meaning = "UDP port servera, od 1 do 65535 (7777)"},
    Option{.name = "-max", .value = "N", .meaning = "najviše igrača servera, od 1 do 64 (16)"},
    Option{.name = "-name", .value = "TEKST", .meaning = "ime servera u listi servera (Morvena Trusa server)"},
    Option{.name = "-password", .value = "TEKST", .meaning = "lozinka koju igrači upisuju (bez lozinke)"},
};

constexpr std::string_view Help = "--help";

void PrintOptions(std::FILE* stream) {
    fmt::print(stream,
               "Upotreba: MorvenaTrusa [--touch]\n"
               "          MorvenaTrusa -server [-port N] [-max N] [-name TEKST] [-password TEKST]\n");
    for (const Option& option : Options) {
        // Name and value are joined first so that they are padded as one column: "-port N" has 7
        // characters and gets 9 spaces.
        fmt::print(stream, "  {:<16} {}\n", fmt::format("{} {}", option.name, option.value), option.meaning);
    }
    std::fflush(stream);
}

// The whole name must match, so "-port=7777" is not found. The pointer leads into the constant
// table and stays valid.
const Option* Find(std::string_view name) {
    const auto found = std::ranges::find(Options, name, &Option::name);
    return found == Options.end() ? nullptr : &*found;
}

}  // namespace

std::optional<int> CommandLine::Refusal(std::span<const std::string> arguments) {
    // Argument 0 is skipped as the program's own name. In "-port --help" the second word is taken
    // as the port's value, so no help is printed.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (const Option* option = Find(argument)) {
            // Its value, whatever it is: the server falls back from one that it cannot take. An option given last,
            // with no value, takes its default.
            if (!option->value.empty()) ++i;
            continue;
        }
        if (argument == Help) {
            PrintOptions(stdout);
            return 0;
        }
        fmt::print(stderr, "Nepoznata opcija: {}\n", argument);
        PrintOptions(stderr);
        return 1;
    }
    return std::nullopt;
}

}  // namespace mt
