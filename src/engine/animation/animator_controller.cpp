/*
 * Reads animation controllers from JSON and shares them by path. `LoadAnimatorController` consults
 * its cache and, for a new path, has the text bounded, parsed and turned into parameters and then
 * states. The parsing helpers throw on anything they can't accept, and `ReadController` turns that
 * into a warning and a null controller.
 */
#include "engine/animation/animator_controller.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace mt {
namespace {

using Json = nlohmann::json;

/// Far beyond the few levels of a controller file, and of the file itself.
constexpr int MostNesting = 32;
// 1 MiB.
constexpr size_t MostBytes = 1 << 20;
using Controller = AnimatorController;

template <class T>
T Named(const std::string& name, const std::map<std::string, T>& choices) {
    // Checked first so that the error names the offending word, which the exception from `at`
    // would not.
    if (!choices.contains(name)) throw std::runtime_error("unknown word " + name);
    return choices.at(name);
}

Json ParseBounded(std::string_view text) {
    // The depth is measured on the raw text, so a deeply nested file is refused before any tree is
    // built from it.
    if (!Text::NestsWithin(text, MostNesting)) throw std::runtime_error("it is nested too deeply");
    return Json::parse(text);
}

/// A condition without limits asks for a bool or a trigger to be set.
Controller::Condition ReadCondition(const Json& json, const Controller& controller) {
    // `at` throws when the key is missing, so a condition must name its parameter.
    const std::string name = json.at("parameter");
    const std::optional<size_t> parameter = controller.IndexOf(ParameterId(name));
    if (!parameter) throw std::runtime_error("undeclared parameter " + name);
    // With no limits the range is 0.5 to infinity, which a set bool (1) passes and an unset one
    // (0) fails. With only `"below": 0.5` the lower limit falls to -infinity, so the condition
    // asks for the bool to be unset.
    return {.parameter = *parameter,
            .above = json.value("above", json.contains("below") ? -Infinity : 0.5f),
            .below = json.value("below", Infinity)};
}

Controller::State ReadState(const Json& json, const Controller& controller) {
    using enum Controller::Play;
    Controller::State state;
    state.clip = json.at("clip");
    state.play = Named<Controller::Play>(json.value("play", "loop"), {{"loop", Loop}, {"hold", Hold}, {"once", Once}});
    // A state without `when` has no conditions and therefore always holds. Placed last, it serves
    // as the fallback; any state listed after it could start only if the model lacks its clip.
    for (const Json& condition : json.value("when", Json::array())) {
        state.conditions.push_back(ReadCondition(condition, controller));
    }
    return state;
}

Controller ParseController(const Json& json) {
    using enum Controller::Kind;
    Controller controller;
    controller.fadeSeconds = json.value("fadeSeconds", 0.0f);
    // Parameters must be read before the states, because each condition is resolved to an index
    // into this list. JSON objects are iterated by key here, not in file order, which is harmless
    // since nothing else depends on the order.
    for (const auto& [name, kind] : json.at("parameters").items()) {
        controller.parameters.push_back(
            {ParameterId(name),
             Named<Controller::Kind>(kind, {{"float", Float}, {"bool", Bool}, {"trigger", Trigger}})});
    }
    // The array's order is kept, as it is the states' priority.
    for (const Json& state : json.at("states")) controller.states.push_back(ReadState(state, controller));
    return controller;
}

AnimatorControllerPtr ReadController(const std::filesystem::path& path) {
    const std::optional<std::string> text = Files::Read(path, MostBytes);
    if (!text) return nullptr;
    try {
        return std::make_shared<const Controller>(ParseController(ParseBounded(*text)));
    } catch (const std::exception& error) {
        // Errors of the JSON library derive from `std::exception` as well, so a missing key or a
        // value of the wrong type ends here too.
        Log::Warning("The animation controller {} is damaged: {}", path.string(), error.what());
        return nullptr;
    }
}

}  // namespace

std::optional<size_t> AnimatorController::IndexOf(ParameterId id) const {
    const auto found = std::ranges::find(parameters, id, &Parameter::id);
    if (found == parameters.end()) return std::nullopt;
    return found - parameters.begin();
}

AnimatorControllerPtr LoadAnimatorController(std::string_view resource) {
    static std::map<std::filesystem::path, AnimatorControllerPtr> loaded;
    // A null result stays in the map like any other, so a missing or damaged file is not read
    // again, and warns at most once, until the program restarts.
    const auto [entry, isNew] = loaded.try_emplace(Paths::Data() / fmt::format("{}.json", resource));
    if (isNew) entry->second = ReadController(entry->first);
    return entry->second;
}

}  // namespace mt
