#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/places/interiors/interior.h"
#include "game/world/generation/landscape.h"

namespace mt {
namespace {

/// Out of reach in play. It leaves room to count on, whatever a save file claims.
constexpr int MostOfOneItem = 1'000'000;

/// In the order of `QuestState`.
constexpr std::array<std::string_view, 5> QuestStateNames{"Zakljucana", "Dostupna", "Aktivna", "Zavrsena",
                                                          "Neuspjesna"};

std::string WriteQuestState(QuestState state) {
    const auto index = static_cast<std::size_t>(state);
    if (index < QuestStateNames.size()) return std::string(QuestStateNames[index]);
    return std::to_string(static_cast<int>(state));
}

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
    const std::string timestamp = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(system_clock::to_time_t(now)));
    return SaveFormat::Encode(data, timestamp, duration_cast<milliseconds>(now.time_since_epoch()).count());
}

/// Returns what went wrong, or nothing.
std::string WriteSlot(int slot, const SaveData& data) {
    try {
        return Files::Write(GameState::SlotPath(slot), EncodeNow(data));
    } catch (const std::exception& error) {
        return error.what();
    }
}

bool IsInTheWorld(Vec3 position) {
    return std::max({std::abs(position.x), std::abs(position.y), std::abs(position.z)}) <= Landscape::Half;
}

void ApplyCollections(const SaveData& data) {
    for (const auto& [id, count] : data.inventory) {
        if (ItemDB::Find(id) && count > 0) GameState::Inventory[id] = std::min(count, MostOfOneItem);
    }
    for (const auto& [id, text] : data.quests) {
        const std::optional<QuestState> state = ReadQuestState(text);
        if (state && QuestDB::Quests().contains(id)) GameState::Quests[id] = *state;
    }
    for (const auto& [key, value] : data.decisions) GameState::Decisions[key] = value;
    GameState::Flags = {data.flags.begin(), data.flags.end()};
    GameState::Skills = data.skills;
    GameState::Discovered = data.discovered;
}

}  // namespace

std::filesystem::path GameState::SlotPath(int slot) {
    return Paths::User() / fmt::format("pozicija_{}.save", slot);
}

bool GameState::Save(int slot, Vec3 position, float yaw) {
    if (Interior::Inside) {  // A loaded game starts outdoors.
        position = Interior::ReturnPos;
        yaw = Interior::ReturnYaw;
    }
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
    return SaveFormat::Decode(Files::Read(SlotPath(slot), SaveFormat::MostBytes).value_or(""));
}

int GameState::LatestSlot() {
    int latest = -1;
    std::int64_t latestTime = 0;
    for (int slot = 1; slot <= SaveSlots; ++slot) {
        const SlotInfo info = ReadSlot(slot);
        if (info.ok && (latest < 0 || info.unix > latestTime)) {
            latest = slot;
            latestTime = info.unix;
        }
    }
    return latest;
}

QuestState GameState::SavedQuest(const SaveData& data, std::string_view id) {
    const auto saved = std::ranges::find(data.quests, id, &KS::k);
    if (saved == data.quests.end()) return QuestState::Zakljucana;
    return ReadQuestState(saved->v).value_or(QuestState::Zakljucana);
}

void GameState::Apply(const SaveData& data) {
    NewGame();
    ApplyCollections(data);
    Xp = data.xp;
    Level = std::clamp(data.level, 1, MaxLevel);
    SkillPoints = data.skillPoints;
    Chapter = data.chapter;
    PlayTime = data.playTime;
    Money = std::max(data.money, 0);
    Health = std::clamp(data.health, 1.0f, MaxHealth());
    SavedPosition = {data.px, data.py, data.pz};
    HasSavedPosition = data.hasPos && IsInTheWorld(SavedPosition);
    SavedYaw = data.yaw;
    InventoryChanged.Raise();
    QuestsChanged.Raise();
    StatsChanged.Raise();
}

}  // namespace mt
