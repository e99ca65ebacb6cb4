#pragma once

// Everything that one play-through remembers, and the rules that change it. The state outlives scenes: a scene is
// rebuilt from it (mostly from its flags), and a save slot is a copy of it. Main thread only.
//
// An operation that the player can fail returns false and tells why through `Say`. Events are raised from inside
// the operation, after the change.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "game/core/state/quest_db.h"
#include "game/core/state/save_data.h"

namespace mt {

class GameState {
public:
    static constexpr float MaxWeight = 25;  ///< Kilograms.
    static constexpr int SaveVersion = SaveFormat::Version;
    static constexpr int SaveSlots = 3;
    /// Out of reach in play. It keeps the sums that grow with the level in range, whatever a save file claims.
    static constexpr int MaxLevel = 1'000'000;

    static inline std::map<std::string, int, std::less<>> Inventory;  ///< Ids of `ItemDB` to counts above zero.
    static inline std::map<std::string, QuestState, std::less<>> Quests;
    /// Story and world facts. Inserting directly is silent; `SetFlag` also moves the quests on.
    static inline std::set<std::string, std::less<>> Flags;
    static inline std::map<std::string, std::string, std::less<>> Decisions;  ///< Choices that are not yes or no.
    static inline std::vector<std::string> Skills;                            ///< In unlocking order.
    static inline std::vector<std::string> Discovered;                        ///< Places, in order of discovery.
    static inline int Xp = 0;                                                 ///< Within the current level.
    static inline int Level = 1;
    static inline int SkillPoints = 0;
    static inline int Chapter = 1;
    static inline int Money = 100;
    static inline float Health = 100;
    static inline double PlayTime = 0;            ///< Seconds. A float would stop counting frames within a long game.
    static inline bool HasSavedPosition = false;  ///< The next game scene starts at `SavedPosition`.
    static inline Vec3 SavedPosition{0, 0, 0};
    static inline float SavedYaw = 0;

    static inline Event<> InventoryChanged;
    static inline Event<> QuestsChanged;
    static inline Event<> StatsChanged;
    static inline Event<const std::string&> Notify;

    /// The one way to show the player a short message.
    static void Say(const std::string& text);
    /// Resets everything, raising no event.
    static void NewGame();

    // What level and skills add up to.
    static float MaxHealth();
    static float MaxStamina();
    static float StaminaRegen();  ///< Per second.
    static float SpeedMultiplier();
    static float AttackDamage();
    static float InteractRange();  ///< Metres.
    static int XpForNext();

    // Items.
    static float InventoryWeight();
    /// Refuses an unknown id, and anything that would pass `MaxWeight`.
    static bool AddItem(std::string_view id, int amount = 1, bool silent = false);
    /// Whatever the weight: for what the story cannot go on without.
    static void GiveItem(std::string_view id, int amount = 1, bool silent = false);
    /// All of `amount` or nothing.
    static bool RemoveItem(std::string_view id, int amount = 1);
    static int Count(std::string_view id);
    static bool Has(std::string_view id, int amount = 1);
    /// Returns the outcome for the caller to show; empty when the item is not held.
    static std::string UseItem(std::string_view id);
    /// Returns the outcome for the caller to show. Nothing is left in the world.
    static std::string DropItem(std::string_view id);

    // Money, health and growth.
    /// Takes any sign; only gains are announced.
    static void AddMoney(int amount, std::string_view reason = "");
    static bool SpendMoney(int amount);
    /// Lowers health, at most to zero. Dying is the player controller's business.
    static void Damage(float amount);
    static void Heal(float amount);
    static void AddXp(int amount, std::string_view reason = "");
    static bool HasSkill(std::string_view id);
    static bool CanUnlock(std::string_view id);
    static bool UnlockSkill(std::string_view id);
    /// Rewards the first visit to a place.
    static void Discover(const std::string& location);

    // Quests.
    static QuestState GetQuest(std::string_view id);
    /// Announces the change; completing a quest pays its rewards and unlocks its successors.
    static void SetQuest(std::string_view id, QuestState state);
    static void SetFlag(std::string_view flag);
    static bool Flag(std::string_view flag);
    /// Completes those quests that no character closes, once their objectives are met.
    static void AutoComplete();
    /// For state outside this class that the objective line shows, such as the active job.
    static void RaiseQuests();
    static bool ObjectiveDone(const Objective& objective);
    /// The index of the quest's first unmet objective, or -1 when all are met.
    static int CurrentObjective(std::string_view id);
    /// The HUD's objective line in rich text: what to do, a hint, and the way there. Empty when there is none.
    static std::string ObjectiveHud();
    /// What to do, in plain text.
    static std::string ActiveObjectiveText();
    /// How to go about it; may be empty.
    static std::string ActiveObjectiveHint();

    // Save slots, numbered from 1.
    /// Empty when there is no per-user folder; every slot is then empty and no save is written.
    static std::filesystem::path SlotPath(int slot);
    /// Tells the player the outcome. A failure leaves the slot's old file whole.
    static bool Save(int slot, Vec3 position, float yaw);
    /// Changes nothing.
    static SlotInfo ReadSlot(int slot);
    /// The newest sound slot, or -1.
    static int LatestSlot();
    /// Locked when the record lacks the quest or its state cannot be read.
    static QuestState SavedQuest(const SaveData& data, std::string_view id);
    /// The record as `Apply` takes it (unknown entries gone, repeated ones merged, numbers limited), for showing a
    /// slot as it would load. Health is limited only once the level and skills are in place.
    static SaveData AsLoaded(const SaveData& data);
    /// Replaces the whole state, leaving out or limiting whatever makes no sense.
    static void Apply(const SaveData& data);
};

}  // namespace mt
