/*
 * Saves the running game to numbered slots and restores it. `Save` copies the live state into a
 * `SaveData`, encodes it and writes the file; `ReadSlot` brings a file back as a `SlotInfo`, and
 * `Apply` puts its record into the static fields of `GameState`. Between the two stands
 * `AsLoaded`, which drops or limits values the game cannot use. `SavedQuest` filters quests
 * through the same helper, so a question about a save gets the answer that loading it would give.
 */
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <map>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/places/interiors/interior.h"
#include "game/world/generation/landscape.h"

namespace mt {
namespace {

/// Out of reach in play. It leaves room to count on, whatever a save file claims.
constexpr int MostOfOneItem = 1'000'000;
/// Far beyond the world's towns and the hub's places, and their longest name. The character sheet lists them all.
constexpr std::size_t MostPlaces = 512;
constexpr int LongestPlace = 64;

/// In the order of `QuestState`.
constexpr std::array<std::string_view, 5> QuestStateNames{"Zakljucana", "Dostupna", "Aktivna", "Zavrsena",
                                                          "Neuspjesna"};

// A value outside the enum is written as its number, which `ReadQuestState` will not accept.
std::string WriteQuestState(QuestState state) {
    const auto index = static_cast<std::size_t>(state);
    if (index < QuestStateNames.size()) return std::string(QuestStateNames[index]);
    return std::to_string(static_cast<int>(state));
}

// Takes a name or a whole decimal number: "Aktivna" and "2" both give `Aktivna`, while "2x", "-1",
// "5" and an empty text give nothing.
std::optional<QuestState> ReadQuestState(std::string_view text) {
    const auto named = std::ranges::find(QuestStateNames, text);
    if (named != QuestStateNames.end()) return static_cast<QuestState>(named - QuestStateNames.begin());

    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A number that names no state is as senseless as a name that names none.
    if (error != std::errc{} || stop != end || number < 0 || number >= std::ssize(QuestStateNames)) return std::nullopt;
    return static_cast<QuestState>(number);
}

// `hasPos` is always set here, so the caller must pass a place where the player can be put back.
SaveData Capture(Vec3 position, float yaw) {
    SaveData data{
        .flags = {GameState::Flags.begin(), GameState::Flags.end()},
        .skills = GameState::Skills,
        .discovered = GameState::Discovered,
        .xp = GameState::Xp,
        .level = GameState::Level,
        .skillPoints = GameState::SkillPoints,
        .chapter = GameState::Chapter,
        .money = GameState::Money,
        .health = GameState::Health,
        .playTime = static_cast<float>(GameState::PlayTime),
        .hasPos = true,
        .px = position.x,
        .py = position.y,
        .pz = position.z,
        .yaw = yaw,
    };
    for (const auto& [id, count] : GameState::Inventory) data.inventory.push_back({id, count});
    for (const auto& [id, state] : GameState::Quests) data.quests.push_back({id, WriteQuestState(state)});
    for (const auto& [key, value] : GameState::Decisions) data.decisions.push_back({key, value});
    return data;
}

std::string EncodeNow(const SaveData& data) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Going through `time_t` drops the fraction of a second, which keeps the stamp at the 19
    // characters that the slot lists show. It is local time for the player to read; the
    // milliseconds beside it are what `LatestSlot` compares.
    const std::string timestamp = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(system_clock::to_time_t(now)));
    return SaveFormat::Encode(data, timestamp, duration_cast<milliseconds>(now.time_since_epoch()).count());
}

/// Returns what went wrong, or nothing.
std::string WriteSlot(int slot, const SaveData& data) {
    if (GameState::SlotPath(slot).empty()) return "There is no home folder to save in";
    try {
        // Encoding finishes before `Files::Write` is entered, so a record that cannot be encoded
        // leaves the slot's earlier file untouched.
        return Files::Write(GameState::SlotPath(slot), EncodeNow(data));
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Any height will do: the game scene stands the player on the ground or above it.
bool IsInTheWorld(Vec3 position) {
    return std::max(std::abs(position.x), std::abs(position.z)) <= Landscape::Half;
}

/// Known items with a count above zero, limited, each where its id first comes; of an id given twice the last such
/// count counts.
std::vector<KV> LoadedInventory(const std::vector<KV>& saved) {
    // For example, a=3, b=2, a=5, a=0 becomes a=5, b=2: the second `a` overwrites the first in its
    // old place, and the zero is passed over.
    std::vector<KV> inventory;
    // Maps an id to its index in `inventory`. The keys are views into `saved`, which outlives
    // them.
    std::map<std::string_view, std::size_t, std::less<>> places;
    for (const auto& [id, count] : saved) {
        if (!ItemDB::Find(id)) continue;
        const auto [place, added] = places.try_emplace(id, inventory.size());
        if (added) inventory.push_back({id, 0});
        if (count > 0) inventory[place->second].v = std::min(count, MostOfOneItem);
    }
    // Entries that never got a count above zero go only now, because removing them earlier would
    // shift the indices kept in `places`.
    std::erase_if(inventory, [](const KV& entry) { return entry.v == 0; });
    return inventory;
}

/// Known quests in a state that has a name; of a quest given twice the last such state counts.
std::vector<KS> LoadedQuests(const std::vector<KS>& saved) {
    // The map leaves one entry for each id, sorted by id and not in file order. States are written
    // back by name, so "2" becomes "Aktivna", and `ReadQuestState` succeeds on every entry
    // returned. `SavedQuest` and `Apply` rely on that when they dereference its result unchecked.
    std::map<std::string, QuestState, std::less<>> states;
    for (const auto& [id, text] : saved) {
        const std::optional<QuestState> state = ReadQuestState(text);
        if (state && QuestDB::Quests().contains(id)) states[id] = *state;
    }
    std::vector<KS> quests;
    for (const auto& [id, state] : states) quests.push_back({id, WriteQuestState(state)});
    return quests;
}

/// The first places whose names are not too long, up to the most that the game keeps.
std::vector<std::string> LoadedPlaces(const std::vector<std::string>& saved) {
    std::vector<std::string> places;
    for (const std::string& place : saved) {
        if (places.size() == MostPlaces) break;
        // A name that is too long is skipped and does not use up one of the places allowed.
        if (Text::Length(place) <= LongestPlace) places.push_back(place);
    }
    return places;
}

}  // namespace

// Empty when there is no user folder; `WriteSlot` tests for that before it writes.
std::filesystem::path GameState::SlotPath(int slot) {
    const std::filesystem::path folder = Paths::User();
    return folder.empty() ? folder : folder / fmt::format("pozicija_{}.save", slot);
}

bool GameState::Save(int slot, Vec3 position, float yaw) {
    if (Interior::Inside) {  // A loaded game starts outdoors.
        position = Interior::ReturnPos;
        yaw = Interior::ReturnYaw;
    }
    // The player gets a general message, and the actual reason goes to the log.
    if (const std::string error = WriteSlot(slot, Capture(position, yaw)); !error.empty()) {
        Say("Greška: nije moguće sačuvati igru.");
        Log::Error("{}", error);
        return false;
    }
    Say(fmt::format("Igra sačuvana (pozicija {}).", slot));
    return true;
}

SlotInfo GameState::ReadSlot(int slot) {
    if (!Files::Exists(SlotPath(slot))) return {};
    // If the file exists but yields no text, the empty string fails to parse, so the slot is
    // reported as damaged and not as free.
    return SaveFormat::Decode(Files::Read(SlotPath(slot), SaveFormat::MostBytes).value_or(""));
}

// The newest slot that decodes, or -1 if none does. Of two with the same time the lower number
// wins.
int GameState::LatestSlot() {
    int latest = -1;
    std::int64_t latestTime = 0;
    for (int slot = 1; slot <= SaveSlots; ++slot) {
        const SlotInfo info = ReadSlot(slot);
        // The test for `latest < 0` lets the first sound slot in even if its time is zero or
        // negative.
        if (info.ok && (latest < 0 || info.unix > latestTime)) {
            latest = slot;
            latestTime = info.unix;
        }
    }
    return latest;
}

QuestState GameState::SavedQuest(const SaveData& data, std::string_view id) {
    const std::vector<KS> quests = LoadedQuests(data.quests);
    const auto saved = std::ranges::find(quests, id, &KS::k);
    return saved == quests.end() ? QuestState::Zakljucana : *ReadQuestState(saved->v);
}

// Flags, decisions, skills and experience pass through as saved. Health is limited later, in
// `Apply`, where the limit can be asked for.
SaveData GameState::AsLoaded(const SaveData& data) {
    SaveData loaded = data;
    loaded.inventory = LoadedInventory(data.inventory);
    loaded.quests = LoadedQuests(data.quests);
    loaded.discovered = LoadedPlaces(data.discovered);
    loaded.level = std::clamp(data.level, 1, MaxLevel);
    loaded.money = std::max(data.money, 0);
    return loaded;
}

// Replaces the running game with the saved one. Flags, skills and places are replaced whole, while
// items, quests and decisions are laid over what `NewGame` sets up, so an entry that the save
// lacks keeps its value from there.
void GameState::Apply(const SaveData& saved) {
    const SaveData data = AsLoaded(saved);
    if (data.discovered.size() < saved.discovered.size()) {
        Log::Warning("[MT] Pozicija ima {} otkrivenih mjesta; učitano je prvih {} s imenom do {} znakova.",
                     saved.discovered.size(), data.discovered.size(), LongestPlace);
    }
    NewGame();
    for (const auto& [id, count] : data.inventory) Inventory[id] = count;
    for (const auto& [id, state] : data.quests) Quests[id] = *ReadQuestState(state);
    for (const auto& [key, value] : data.decisions) Decisions[key] = value;
    Flags = {data.flags.begin(), data.flags.end()};
    Skills = data.skills;
    Discovered = data.discovered;
    Xp = data.xp;
    Level = data.level;
    SkillPoints = data.skillPoints;
    Chapter = data.chapter;
    PlayTime = data.playTime;
    Money = data.money;
    // `MaxHealth` takes no record and can only answer from the current state, so this must stay
    // after skills and level are set. The lower limit of 1 keeps a loaded player alive.
    Health = std::clamp(data.health, 1.0f, MaxHealth());
    SavedPosition = {data.px, data.py, data.pz};
    // The position is stored either way; this flag tells whether it may be used.
    HasSavedPosition = data.hasPos && IsInTheWorld(SavedPosition);
    SavedYaw = data.yaw;
    // Raised last, so that a listener finds the whole loaded state and not half of it.
    InventoryChanged.Raise();
    QuestsChanged.Raise();
    StatsChanged.Raise();
}

}  // namespace mt
