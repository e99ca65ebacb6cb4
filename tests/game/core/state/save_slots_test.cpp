/*
 * Writes slot files, both through the game and by hand, and checks what ReadSlot accepts and what
 * Apply then makes of it. A slot passes two gates: ReadSlot refuses a file whose form, checksum,
 * version or size is wrong and gives the reason, while Apply limits or skips single values that
 * make no sense and keeps the rest. The tests write with Save, SaveFormat::Encode or Envelope,
 * depending on whether they need the whole path, a well-formed file or a malformed one. GameState
 * is static, so the fixture begins each test with a new game.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/core/state/game_state.h"
#include "support/messages.h"

namespace mt {
namespace {

/// A slot file around a data text, with the right checksum unless another is given.
std::string Envelope(std::string_view data, int version = 1, std::string_view checksum = "") {
    // The data is a JSON text inside a JSON string: `{:?}` adds the quotes and escapes those
    // within. The checksum is taken over the text before escaping, as the reader sees it after
    // decoding.
    return fmt::format(R"({{"version":{},"checksum":"{}","data":{:?}}})", version,
                       checksum.empty() ? Text::Md5(data) : checksum, data);
}

// Repeats whole letters, which std::string(count, char) cannot do for a letter of two bytes such
// as "ž".
std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

class SaveSlots : public testing::Test {
protected:
    SaveSlots() { GameState::NewGame(); }

    // Files::Write answers with an empty text on success. A failed ASSERT leaves only this helper,
    // so the calling test goes on.
    static void WriteSlot(int slot, std::string_view file) {
        ASSERT_EQ(Files::Write(GameState::SlotPath(slot), file), "");
    }

    // Goes through the file in slot 1 rather than straight to Apply. `value()` throws when the
    // slot is refused, so a refused file fails the test instead of applying defaults.
    static void Load(std::string_view file) {
        WriteSlot(1, file);
        GameState::Apply(GameState::ReadSlot(1).data.value());
    }

    Messages said;
};

TEST_F(SaveSlots, AGameComesBackWhole) {
    GameState::AddItem("baterija", 2);
    GameState::SetQuest("glavna_1", QuestState::Zavrsena);
    // The quotes have to survive two layers of escaping, that of the data and that of the file
    // around it.
    GameState::SetFlag("uzeto_\"ključ\"");
    GameState::Decisions["dokumenti"] = "predao";
    GameState::AddXp(400);
    GameState::UnlockSkill("tehnika_1");
    GameState::UnlockSkill("kondicija_1");
    GameState::Discover("Šuma");
    GameState::Discover("Grad");
    GameState::Chapter = 2;
    GameState::Money = 77;
    GameState::Health = 33.3f;
    GameState::PlayTime = 1234.5;
    // The tuple holds copies, so `before` outlives the NewGame that wipes the fields.
    const auto snapshot = [] {
        using G = GameState;
        return std::tuple(G::Inventory, G::Quests, G::Flags, G::Decisions, G::Skills, G::Discovered, G::Xp, G::Level,
                          G::SkillPoints, G::Chapter, G::Money, G::Health, G::PlayTime);
    };
    const auto before = snapshot();
    // Position and yaw are compared exactly below, so floats have to be written with enough digits
    // to read back as the same value, for 1e-7 as for 11999.123.
    const Vec3 position{11999.123f, -0.1f, 1e-7f};

    ASSERT_TRUE(GameState::Save(2, position, 271.5f));
    EXPECT_EQ(said.Take().back(), "Igra sačuvana (pozicija 2).");
    GameState::NewGame();
    const SlotInfo slot = GameState::ReadSlot(2);
    ASSERT_TRUE(slot.ok);
    GameState::Apply(*slot.data);

    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(GameState::HasSavedPosition);
    EXPECT_EQ(GameState::SavedPosition, position);
    EXPECT_EQ(GameState::SavedYaw, 271.5f);
    EXPECT_EQ(slot.timestamp.size(), std::string_view("2025-01-31 23:59:59").size());
}

// The 100,000 nested brackets must be refused without exhausting the stack. 1e39 is beyond a
// float, 2147483648 is one more than an int holds, and 18446744073709551615 is the largest
// unsigned 64-bit number. Version 2 with a wrong checksum reports the checksum, so that is judged
// before the version. "null" is valid JSON but not a record, which has its own message.
TEST_F(SaveSlots, DamagedFilesAreRefusedWithTheReason) {
    const std::string damaged = "Datoteka je oštećena.";
    const std::string wrongChecksum = "Provjera podataka nije uspjela (oštećena datoteka).";
    const struct {
        std::string file, error;
    } cases[] = {
        {"", damaged},
        {"nije json", damaged},
        {R"({"version":1})", damaged},
        {R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"y":1})", damaged},
        {Envelope("{"), damaged},
        {Envelope(R"({"flags":"jedna"})"), damaged},
        {Envelope(R"({"px":1e39})"), damaged},
        {Envelope(R"({"money":2147483648})"), damaged},
        {Envelope(R"({"xp":18446744073709551615})"), damaged},
        {Envelope("{}", 1, Text::Md5("{ }")), wrongChecksum},
        {Envelope("{}", 2, "0"), wrongChecksum},
        {Envelope("{}", 2), "Pozicija je iz novije verzije igre."},
        {Envelope("null"), "Podaci nisu ispravni."},
    };
    for (const auto& [file, error] : cases) {
        WriteSlot(1, file);
        const SlotInfo slot = GameState::ReadSlot(1);
        EXPECT_TRUE(slot.exists && !slot.ok && !slot.data);
        EXPECT_EQ(slot.error, error) << file.substr(0, 100);
    }
    // A slot never written counts as absent, not damaged, and with no sound slot the latest is -1.
    EXPECT_FALSE(GameState::ReadSlot(2).exists);
    EXPECT_EQ(GameState::LatestSlot(), -1);
}

TEST_F(SaveSlots, AnyTimeStampIsReadAndShownNoLongerThanTheGameWritesIt) {
    const struct {
        std::string timestamp, shown;
    } cases[] = {
        {"", ""},
        {"29.12.2026 10:00", "29.12.2026 10:00"},
        {"jučer", "jučer"},
        {"2025-01-31 23:59:590", "2025-01-31 23:59:59"},
        {"2025-01-31\n23:59:59", "2025-01-31\n23:59:59"},
        {"<b>" + std::string(2000, 'x'), "<b>" + std::string(16, 'x')},
        {"a" + Repeated("ž", 450'000), "a" + Repeated("ž", 18)},  // 900 KB, cut between two-byte letters
    };
    // The stamp is kept whole in SlotInfo and cut only for display, to the 19 letters of
    // "2025-01-31 23:59:59". Letters count, not bytes: "a" and 18 times "ž" are 19 letters in 37
    // bytes.
    for (const auto& [timestamp, shown] : cases) {
        WriteSlot(1, SaveFormat::Encode({.level = 2}, timestamp, 1));
        const SlotInfo slot = GameState::ReadSlot(1);
        ASSERT_TRUE(slot.ok) << timestamp.substr(0, 30);
        EXPECT_EQ(slot.data->level, 2);
        EXPECT_EQ(slot.timestamp, timestamp);
        EXPECT_EQ(SaveFormat::ShownTimestamp(slot.timestamp), shown);
    }
}

TEST_F(SaveSlots, TooManyOrTooLongPlacesAreLeftOutWithOneWarning) {
    // 64 letters of two bytes each are just short enough, and one more is too many.
    const std::string longestName = Repeated("š", 64);
    std::vector<std::string> places{longestName + "š", longestName};
    for (int i = 0; places.size() < 600; ++i)
        places.push_back(i == 100 ? std::string(1'000, 'p') : fmt::format("{}", i));
    int warnings = 0;
    const Subscription counter = Log::Subscribe([&](LogLevel level, auto) { warnings += level == LogLevel::Warning; });

    Load(SaveFormat::Encode({.discovered = places, .money = 7}, "", 1));

    // Of the 600 places, the first and the one at i == 100 are too long, leaving 598, of which the
    // first 512 stay in order. The longest name takes index 0, so "99" is at 100; the gap then
    // puts "101" at 101 and "511" at the end.
    ASSERT_EQ(GameState::Discovered.size(), 512u);
    EXPECT_EQ(GameState::Discovered.front(), longestName);
    EXPECT_EQ(GameState::Discovered[100], "99");
    EXPECT_EQ(GameState::Discovered[101], "101");
    EXPECT_EQ(GameState::Discovered.back(), "511");
    EXPECT_EQ(GameState::Money, 7);
    EXPECT_EQ(GameState::AsLoaded(GameState::ReadSlot(1).data.value()).discovered, GameState::Discovered);
    // Counted after AsLoaded too, so loading and asking what would be loaded may warn only once
    // between them.
    EXPECT_EQ(warnings, 1);
    Load(SaveFormat::Encode({.discovered = {longestName}}, "", 1));
    EXPECT_EQ(warnings, 1);
}

TEST_F(SaveSlots, WhatIsNoFileOrTooLargeForASlotIsDamaged) {
    SaveData many;
    // A flag takes 12 bytes in the list: nine characters, two quotes and a comma. The loop
    // therefore ends once the flags alone fill MostBytes, and half of them fit again below.
    for (int i = 0; many.flags.size() * 12 < SaveFormat::MostBytes; ++i) many.flags.push_back(fmt::format("f{:08}", i));
    WriteSlot(1, SaveFormat::Encode(many, "", 1));
    std::filesystem::create_symlink("/dev/zero", GameState::SlotPath(2));
    ASSERT_EQ(mkfifo(GameState::SlotPath(3).c_str(), 0600), 0);  // a reader would wait for a writer for ever
    // Slots 1 to 3 are prepared above, so a larger SaveSlots needs another bad file here.
    for (int slot = 1; slot <= GameState::SaveSlots; ++slot) {
        const SlotInfo info = GameState::ReadSlot(slot);
        EXPECT_TRUE(info.exists && !info.ok) << slot;
        EXPECT_EQ(info.error, "Datoteka je oštećena.") << slot;
    }
    many.flags.resize(many.flags.size() / 2);
    WriteSlot(1, SaveFormat::Encode(many, "", 1));
    EXPECT_TRUE(GameState::ReadSlot(1).ok);
}

TEST_F(SaveSlots, ARecordOfManyMembersIsRead) {
    std::string data = R"({"money":7)";
    // Three quarters leaves room for the backslashes that Envelope adds: `,"m12345":0` grows from
    // 11 to 13 bytes. The members are unknown to the game and are passed over.
    for (int i = 0; data.size() < SaveFormat::MostBytes * 3 / 4; ++i) data += fmt::format(R"(,"m{}":0)", i);
    WriteSlot(1, Envelope(data + "}"));
    EXPECT_EQ(GameState::ReadSlot(1).data.value().money, 7);
}

TEST_F(SaveSlots, MissingFieldsKeepTheirDefaults) {
    // The checksum is spelled out, so a change in how it is computed shows here even if Text::Md5
    // and the reader change together. Health 500 is cut to 110, the most at level 2.
    Load(Envelope(R"({"level":2,"health":500})", 1, "C20C459157234896E11BF700BC9A2839"));
    EXPECT_EQ(GameState::Level, 2);
    EXPECT_EQ(GameState::Health, 110);
    EXPECT_EQ(GameState::Money, 100);
    EXPECT_FALSE(GameState::HasSavedPosition);
}

TEST_F(SaveSlots, SenselessValuesAreLimitedOrSkipped) {
    // Health 0 becomes 1, so nobody loads a game already dead. Unknown items and counts below 1
    // are dropped. Quest states are numbers in text: "2" is Aktivna, while "Gotova", "7" and "-1"
    // are no states and are not taken over.
    Load(Envelope(R"({"level":0,"money":-5,"health":0,"novo":[1],)"
                  R"("inventory":[{"k":"x","v":1},{"k":"voda","v":0},{"k":"sok","v":-3},{"k":"kafa","v":2}],)"
                  R"("quests":[{"k":"glavna_1","v":"Gotova"},{"k":"glavna_2","v":"2"},{"k":"x","v":"Aktivna"},)"
                  R"({"k":"glavna_3","v":"7"},{"k":"sporedna_lejla","v":"-1"}]})"));
    EXPECT_EQ(std::tuple(GameState::Level, GameState::Money, GameState::Health), std::tuple(1, 0, 1));
    EXPECT_EQ(GameState::Inventory, (decltype(GameState::Inventory){{"kafa", 2}}));
    EXPECT_EQ(GameState::GetQuest("glavna_1"), QuestState::Dostupna);
    EXPECT_EQ(GameState::GetQuest("glavna_2"), QuestState::Aktivna);
    EXPECT_FALSE(GameState::Quests.contains("x"));
    EXPECT_EQ(GameState::GetQuest("glavna_3"), QuestState::Zakljucana);
    EXPECT_EQ(GameState::GetQuest("sporedna_lejla"), QuestState::Dostupna);
}

TEST_F(SaveSlots, HugeValuesDoNotOverflowLater) {
    // Signed overflow is undefined in C++, so sums have to stop at the limit instead of wrapping
    // to a negative amount.
    GameState::Apply({.inventory = {{"paket", INT_MAX}}, .xp = INT_MAX, .level = INT_MAX, .money = INT_MAX});
    GameState::AddMoney(100);
    GameState::AddXp(100);
    EXPECT_EQ(GameState::Money, INT_MAX);
    EXPECT_GT(GameState::Xp, 0);
    EXPECT_GT(GameState::XpForNext(), 0);
    EXPECT_FALSE(GameState::AddItem("paket"));
    GameState::GiveItem("paket");
    EXPECT_GT(GameState::Count("paket"), 0);
}

TEST_F(SaveSlots, APositionBeyondTheWorldIsLeftOut) {
    // -3e38 is still a finite float, so a test for infinity or NaN alone would let it through.
    GameState::Apply({.money = 7, .hasPos = true, .pz = -3e38f});
    EXPECT_FALSE(GameState::HasSavedPosition);
    EXPECT_EQ(GameState::Money, 7);
}

TEST_F(SaveSlots, TheNewestSoundSlotIsTheLatestAndTiesGoToTheFirst) {
    WriteSlot(1, SaveFormat::Encode({}, "", 50));
    WriteSlot(3, SaveFormat::Encode({}, "", 50));
    // Cutting the first character breaks the file, so its higher time of 99 must not win.
    WriteSlot(2, SaveFormat::Encode({}, "", 99).substr(1));
    EXPECT_EQ(GameState::LatestSlot(), 1);
    WriteSlot(3, SaveFormat::Encode({}, "", 51));
    EXPECT_EQ(GameState::LatestSlot(), 3);
}

TEST_F(SaveSlots, AFailedSaveLeavesTheOldOneLoadable) {
    ASSERT_TRUE(GameState::Save(1, {1, 2, 3}, 0));
    said.Take();
    // NaN is refused before the old file is lost, as px from the first save shows. Below, a folder
    // in the slot's place makes the writing itself fail.
    EXPECT_FALSE(GameState::Save(1, {NAN, 0, 0}, 0));
    EXPECT_EQ(said.Take(), Messages::Lines{"Greška: nije moguće sačuvati igru."});
    EXPECT_EQ(GameState::ReadSlot(1).data.value().px, 1);

    std::filesystem::create_directory(GameState::SlotPath(2));
    EXPECT_FALSE(GameState::Save(2, {}, 0));
}

}  // namespace
}  // namespace mt
