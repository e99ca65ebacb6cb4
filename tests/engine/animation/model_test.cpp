/*
 * Builds tiny glTF models in memory, damages or rearranges their JSON through edit callbacks,
 * writes them into a test data folder and loads them back by name without the extension. Loading
 * is judged by whether a model comes back, by its maps and by the warnings counted through a log
 * listener. Motion is judged by skinning one vertex by hand and measuring where it went, after
 * stepping the app by a fixed number of frames. The expected angles therefore depend on the frame
 * length: the numbers fit steps of 0.02 seconds and clips that last one second.
 */
#include "engine/animation/model.h"

#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/gltf/reader.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/scene/node.h"
#include "support/near.h"
#include "support/picture_files.h"
#include "support/test_app.h"
#include "support/test_model.h"

namespace mt {
namespace {

// Members are built in the order of declaration and destroyed in reverse, so the app exists before
// the data folder and outlives it.
class Models : public testing::Test {
protected:
    // The load's result goes straight on to be instantiated, so this is for whole models; tests of
    // damaged ones call LoadModel themselves.
    Node& Spawn(const TestModel& model) {
        data.Add("tiny.glb", model.Encode());
        return Instantiate(LoadModel("tiny"), Node::Create("holder"), "tiny");
    }

    // Moves the third vertex by the matrix of its first bone alone. That equals the skinned
    // position as long as this bone carries the vertex's whole weight, so a test model with
    // blended weights there would need a fuller sum.
    static Vec3 Apex(Node& model) {
        const SkinnedRenderer& skin = *model.GetInChildren<SkinnedRenderer>();
        return TransformPoint(skin.SkinMatrices()[skin.mesh->skin[2].bones[0]], skin.mesh->positions[2]);
    }

    // The up axis serves twice here: as the point (0, 1, 0) where the upper joint sits, and as the
    // direction of no lean. At rest the apex is at (0, 2, 0), the difference is (0, 1, 0) and the
    // angle is 0.
    static float Lean(Node& model) { return SignedAngle(Axis::Up, Apex(model) - Axis::Up, Axis::Forward); }

    TestApp app;
    TestData data;
};

// Positions and normals are checked apart, since a change of axes that reached one and not the
// other would still leave a plausible shape, but light it wrongly.
TEST_F(Models, ArriveInTheWorldsAxesAndBendWithTheirBones) {
    Node& model = Spawn({});
    const SkinnedRenderer& skin = *model.GetInChildren<SkinnedRenderer>();
    EXPECT_EQ(skin.MaterialOf()->name, "CLOTH");
    EXPECT_TRUE(Near(skin.mesh->positions[0], {1, 0, 0}));
    EXPECT_TRUE(Near(skin.mesh->normals[0], Axis::Forward));
    EXPECT_TRUE(Near(Apex(model), {0, 2, 0}));

    // The apex lies one unit above the joint at height 1. A quarter turn about x swings that arm
    // from (0, 1, 0) to (0, 0, 1), which puts the apex at (0, 1, 1).
    model.FindDescendant("Tip")->SetLocalRotation(Euler(90, 0, 0));
    EXPECT_TRUE(Near(Apex(model), {0, 1, 1}));
}

TEST_F(Models, DamagedOnesCountAsMissingWithOneWarning) {
    // A picture that decodes, so that a model naming it by a forbidden path can fail for the path
    // and not for the contents.
    const std::string picture = PngFile(Bitmap::Filled(1, 1));
    data.Add("outside.png", picture);
    data.Add("outside.bin", "four");
    data.Add("Likovi/heavy.bin", std::string(1 << 20, '\0'));
    ASSERT_EQ(mkfifo((Paths::Data() / "Likovi/pipe.png").c_str(), 0600), 0);  // opened, it would wait for ever
    const TemporaryFolder elsewhere;
    EXPECT_EQ(Files::Write(elsewhere.Path() / "linked.png", picture), "");
    EXPECT_EQ(Files::Write(elsewhere.Path() / "linked.glb", TestModel{}.Encode()), "");
    // One link leads to a file and the other to a folder, so that a path can leave the data folder
    // at its last step or halfway along. Through the folder, even a name that does not exist must
    // refuse the whole model, whereas a picture missing from the model's own folder costs it no
    // more than that picture.
    std::filesystem::create_symlink(elsewhere.Path() / "linked.png", Paths::Data() / "Likovi/linked.png");
    std::filesystem::create_symlink(elsewhere.Path(), Paths::Data() / "Likovi/Elsewhere");
    // The parentheses matter: they make an array of that many copies, where braces would make an
    // array of two elements, the count and the entry.
    const auto many = [](size_t count, const nlohmann::json& entry) { return nlohmann::json(count, entry); };
    // Pairs of a JSON pointer and the value put there, each applied alone to an otherwise whole
    // model; a path that does not exist yet is created. Some values pass a simple check and fail a
    // later one: 3e38 fits a float, whose largest is near 3.4e38, but a vector of three has a
    // length near 5.2e38. Likewise an offset of 1 << 40 would become 0 if cut to 32 bits. Limits
    // are exceeded through their constants, so the cases follow when those change.
    const std::pair<const char*, nlohmann::json> damages[] = {
        // Numbers beyond what they mean: far away, infinite as floats, or no rotation at all.
        {"/nodes/0/translation", {1e39, 0, 0}},
        {"/nodes/0/translation", {3e38, 3e38, 3e38}},
        {"/nodes/1/scale", {1, 1e6, 1}},
        {"/nodes/1/rotation", {0, 0, 0, 0}},
        {"/nodes/1/matrix", many(16, 1e39)},
        {"/materials/0/pbrMetallicRoughness/baseColorFactor", {1e30, 1e30, 1e30, 1}},
        {"/materials/0/pbrMetallicRoughness/metallicFactor", -1e308},
        {"/materials/0/emissiveFactor", {0, 2, 0}},
        // Costs far beyond any model of ours.
        {"/meshes/0/primitives", many(gltf::MostPrimitives + 1, {{"attributes", {{"POSITION", 0}}}})},
        {"/images", many(gltf::MostPictures + 1, {{"bufferView", 6}, {"mimeType", "image/png"}})},
        {"/extras/values", many(gltf::MostJsonValues, 0)},
        {"/extras", std::string(gltf::MostJsonBytes, ' ')},
        {"/accessors/0/count", 1000000},
        {"/bufferViews/0/byteStride", 4},  // positions that overlap
        {"/bufferViews/0/byteOffset", 1u << 30},
        {"/bufferViews/6/byteOffset", uint64_t{1} << 40},  // the picture's, which its decoder would read
        {"/nodes/1/children", {0}},
        {"/nodes/2/mesh", 7},
        {"/skins/0/joints", {0}},
        {"/meshes/0/primitives/0/material", 3},
        {"/meshes/0/primitives/0/indices", 0},
        {"/animations/0/samplers/0/output", 0},
        // A model names only files in its own folder.
        {"/images/0", {{"uri", (Paths::Data() / "outside.png").string()}}},
        {"/images/0", {{"uri", "../outside.png"}}},
        {"/images/0", {{"uri", "pipe.png"}}},
        {"/images/0", {{"uri", "linked.png"}}},  // a link that leads out
        {"/images/0", {{"uri", "Elsewhere/linked.png"}}},
        {"/images/0", {{"uri", "Elsewhere/absent.png"}}},
        {"/buffers/1", {{"uri", (Paths::Data() / "outside.bin").string()}, {"byteLength", 4}}},
        {"/buffers/1", {{"uri", "absent.bin"}, {"byteLength", 4}}},
    };
    // Nothing at all, 35 bytes of text, which is more than the 20 that the file and chunk headers
    // take, and a real model cut short.
    std::vector<std::string> files{"", "not a model at all, but long enough", TestModel{}.Encode().substr(0, 300)};
    for (const size_t levels : {65, 200'000}) {  // a player's file that the JSON library would recurse through
        const std::string model = TestModel{}.Encode();
        // The text before the brackets is 36 characters and the closing brace is one more; the
        // spaces round the chunk up to a multiple of four, as the format requires. For 65 levels
        // that is 36 + 130 + 1 + 1 = 168. A change to the prefix must change the 36 too, or the
        // file would be refused for its alignment instead of its depth.
        const std::string nested = R"({"asset":{"version":"2.0"},"extras":)" + std::string(levels, '[') +
                                   std::string(levels, ']') + "}" + std::string(3 - (levels * 2 + 36) % 4, ' ');
        // Takes the first four bytes of the number as they lie in memory, which are its low half
        // on a little-endian machine, the order that the format uses.
        const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
        // The first 8 bytes, magic and version, are kept from a whole model. The total length
        // counts 12 bytes of file header and 8 of chunk header, so 168 bytes of JSON give 188.
        files.push_back(model.substr(0, 8) + word(20 + nested.size()) + word(nested.size()) + "JSON" + nested);
    }
    // Node 1 takes node 3 as its child, nodes 3 to 66 each take the next, and 67 ends the line: 66
    // nodes deep, counted from node 1.
    const auto chain = [](nlohmann::json& json) {  // nodes within nodes, which the walks through a model recurse
        json["nodes"][1]["children"] = {3};
        for (int node = 3; node < 67; ++node) json["nodes"][node] = {{"children", {node + 1}}};
        json["nodes"][67] = nlohmann::json::object();
    };
    files.push_back(TestModel{.edit = chain}.Encode());
    const auto farAlongTheChain = [](nlohmann::json& json) {  // each part within reach, but not the two together
        json["nodes"][0]["translation"] = {0, 600, 0};
        json["nodes"][1]["translation"] = {0, 600, 0};
    };
    // The factors multiply down the chain: 900 * 900 is 810,000, though neither node holds more
    // than 900.
    const auto scaledAlongTheChain = [](nlohmann::json& json) {
        json["nodes"][0]["scale"] = {1, 900, 1};
        json["nodes"][1]["scale"] = {1, 900, 1};
    };
    files.push_back(TestModel{.edit = farAlongTheChain}.Encode());
    // The added nodes are empty and no scene names them, so the length of the list alone has to be
    // enough for a refusal.
    const auto manyNodes = [](nlohmann::json& json) {
        json["nodes"].insert(json["nodes"].end(), gltf::MostNodes, nlohmann::json::object());
    };
    files.push_back(TestModel{.edit = manyNodes}.Encode());
    // The file is 1 MB and the number of buffers is the limit in megabytes plus one, so the total
    // goes over the limit while the file on disk stays small.
    const auto heavyBuffers = [](nlohmann::json& json) {  // each buffer reads the file again
        const nlohmann::json heavy = {{"uri", "heavy.bin"}, {"byteLength", 1 << 20}};
        json["buffers"].insert(json["buffers"].end(), (gltf::MostFileBytes >> 20) + 1, heavy);
    };
    files.push_back(TestModel{.edit = heavyBuffers}.Encode());
    files.push_back(TestModel{.edit = scaledAlongTheChain}.Encode());
    // View 6 holds the PNG. Its signature starts with the bytes 89 50 4E 47, which read as a
    // little-endian float are about 52,817: finite, but far away. The channel becomes a
    // translation so that these numbers are taken as places.
    const auto movedFar = [](nlohmann::json& json) {  // the picture's first bytes, as a clip's positions
        json["accessors"].push_back({{"bufferView", 6}, {"type", "VEC3"}, {"componentType", 5126}, {"count", 2}});
        json["animations"][0]["samplers"][0]["output"] = json["accessors"].size() - 1;
        json["animations"][0]["channels"][0]["target"]["path"] = "translation";
    };
    files.push_back(TestModel{.clips = {{"Walk"}}, .picture = picture, .edit = movedFar}.Encode());
    // The bytes that the mesh's triangles are read from: indices, which all name its first vertex. One list of them
    // is within what a model may hold, and three are not.
    static constexpr size_t TriangleIndices = gltf::MostIndices / 8 * 3;
    // The list is three eighths of the limit, so three lists make nine eighths. Multiplying by 3
    // last keeps its length a whole number of triangles.
    const std::string noPicture(TriangleIndices * sizeof(uint32_t), '\0');
    // Returns an edit that holds the count by value, since it runs after this call has returned.
    // The images, the textures and the material's use of them go first, or the zero bytes would be
    // refused as a picture before the indices were looked at.
    const auto triangles = [](size_t count) {
        return [=](nlohmann::json& json) {
            json.erase("images");
            json.erase("textures");
            json["materials"][0].erase("pbrMetallicRoughness");
            json["accessors"].push_back({{"bufferView", json["bufferViews"].size() - 1},
                                         {"type", "SCALAR"},
                                         {"componentType", 5125},
                                         {"count", TriangleIndices}});
            nlohmann::json& primitives = json["meshes"][0]["primitives"];
            primitives[0]["indices"] = json["accessors"].size() - 1;
            // The copies share one accessor, so the indices to be read grow with the count while
            // the file does not. The new array is complete before it replaces the one it was
            // copied from.
            primitives = nlohmann::json(count, primitives[0]);
        };
    };
    files.push_back(TestModel{.picture = noPicture, .edit = triangles(3)}.Encode());
    // One list of triangles is within the limit, so what is left to refuse is the size: the
    // picture's bytes alone reach the limit, and the headers and the rest go past it.
    files.push_back(TestModel{.picture = std::string(gltf::MostFileBytes, '\0'), .edit = triangles(1)}.Encode());
    for (const auto& damage : damages) {
        // The model has a clip and a picture because some of the paths point into the first
        // animation, the images and view 6.
        const auto edit = [&](nlohmann::json& json) {
            json[nlohmann::json::json_pointer(damage.first)] = damage.second;
        };
        files.push_back(TestModel{.clips = {{"Walk"}}, .picture = picture, .edit = edit}.Encode());
    }

    size_t warnings = 0;
    const Subscription counter = Log::Subscribe([&](LogLevel level, auto) { warnings += level == LogLevel::Warning; });
    EXPECT_FALSE(LoadModel("Likovi/absent"));
    for (size_t i = 0; i < files.size(); ++i) {
        data.Add(fmt::format("Likovi/{}.glb", i), files[i]);
        const std::string name = fmt::format("Likovi/{}", i);
        // The second load runs when the first has failed, as it should. It must fail too and add
        // no warning, which the total at the end would show.
        EXPECT_FALSE(LoadModel(name) || LoadModel(name)) << i;
    }
    // The linked file is a whole model, so the place it leads to is the one reason to refuse it.
    std::filesystem::create_symlink(elsewhere.Path() / "linked.glb", Paths::Data() / "Likovi/linked.glb");
    EXPECT_FALSE(LoadModel("Likovi/linked") || LoadModel("Likovi/linked"));
    // One warning for each damaged file, in spite of two loads, and one more between the absent
    // model and the linked one.
    EXPECT_EQ(warnings, files.size() + 1);
}

TEST_F(Models, ReadOneBindPosePerJointOncePerSkin) {
    // A bind-pose list far longer than the skin's two joints, whose later matrices are nothing but damage, shared by
    // many nodes. Only the first two are the skin's.
    const Mat4 poses[] = {Mat4{}, Compose({0, -1, 0}, {})};
    std::string list(reinterpret_cast<const char*>(poses), sizeof poses);
    // Bytes of 0xff make floats that are not numbers, so a reader that checked the matrices past
    // the second would refuse the model. With 64 bytes to a matrix, the megabyte adds 16,384 of
    // them to the two.
    list.resize(list.size() + (1 << 20), '\xff');
    const auto longList = [](nlohmann::json& json) {
        json.erase("images");
        json.erase("textures");
        json["materials"][0].erase("pbrMetallicRoughness");
        const size_t view = json["bufferViews"].size() - 1;
        const size_t count = json["bufferViews"][view]["byteLength"].get<size_t>() / sizeof(Mat4);
        json["accessors"].push_back(
            {{"bufferView", view}, {"type", "MAT4"}, {"componentType", 5126}, {"count", count}});
        json["skins"][0]["inverseBindMatrices"] = json["accessors"].size() - 1;
        for (int copy = 0; copy < 64; ++copy) {
            // The scene gets the index that the node will have once it is added, so this must come
            // before the node itself.
            json["scenes"][0]["nodes"].push_back(json["nodes"].size());
            json["nodes"].push_back({{"name", fmt::format("Copy{}", copy)}, {"mesh", 0}, {"skin", 0}});
        }
    };
    data.Add("Likovi/shared.glb", TestModel{.picture = list, .edit = longList}.Encode());
    const ModelPtr loaded = LoadModel("Likovi/shared");
    ASSERT_TRUE(loaded);
    Node& model = Instantiate(loaded, Node::Create("holder"), "shared");
    EXPECT_TRUE(Near(Apex(model), {0, 2, 0}));
    model.FindDescendant("Tip")->SetLocalRotation(Euler(90, 0, 0));
    EXPECT_TRUE(Near(Apex(model), {0, 1, 1}));
    // The 64 copies and the model's own skinned node.
    EXPECT_EQ(model.GetAllInChildren<SkinnedRenderer>().size(), 65);
}

TEST_F(Models, TheirPicturesInTheFileOrBesideItAreTheRightWayUp) {
    // Two pixels, one above the other and of different colours: a picture loaded upside down would
    // swap them.
    const Bitmap picture{1, 2, {{1, 2, 3, 255}, {4, 5, 6, 255}}};
    data.Add("Likovi/beside.png", PngFile(picture));
    data.Add("Likovi/Slike/below.png", PngFile(picture));
    const auto beside = [](nlohmann::json& json) { json["images"][0] = {{"uri", "beside.png"}}; };
    const auto below = [](nlohmann::json& json) { json["images"][0] = {{"uri", "Slike/./below.png"}}; };
    // Where a picture beside the model is named, the bytes inside are no picture, so falling back
    // on them could not pass. The last one has 16 bits a sample and must come out as the same
    // 8-bit pixels.
    const TestModel models[] = {{.picture = PngFile(picture)},
                                {.picture = "unused", .edit = beside},
                                {.picture = "unused", .edit = below},
                                {.picture = Png16File(picture)}};
    for (size_t i = 0; i < std::size(models); ++i) {
        data.Add(fmt::format("Likovi/{}.glb", i), models[i].Encode());
        const ModelPtr model = LoadModel(fmt::format("Likovi/{}", i));
        ASSERT_TRUE(model) << i;
        const TexturePtr& map = std::ranges::find(model->parts, "Skin", &Model::Part::name)->materials.at(0)->baseMap;
        ASSERT_TRUE(map) << i;
        EXPECT_EQ(map->Pixels().pixels, picture.pixels) << i;
    }
}

TEST_F(Models, LoadWithoutAPictureThatIsMissingWithOneWarning) {
    // A second picture, a texture that uses it and a normal map that uses the texture. The base
    // map keeps the first picture, which shows that the loss stays with the one map.
    const auto absent = [](nlohmann::json& json) {
        json["images"][1] = {{"uri", "Slike/absent.png"}};
        json["textures"][1] = {{"source", 1}};
        json["materials"][0]["normalTexture"]["index"] = 1;
    };
    data.Add("Likovi/tiny.glb", TestModel{.picture = PngFile(Bitmap::Filled(1, 1)), .edit = absent}.Encode());
    std::vector<std::string> warnings;
    // The lines are copied into strings because a view does not keep the text it looks at.
    const Subscription listener = Log::Subscribe([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });

    const ModelPtr model = LoadModel("Likovi/tiny");
    ASSERT_TRUE(model);
    const Material& cloth = *std::ranges::find(model->parts, "Skin", &Model::Part::name)->materials.at(0);
    EXPECT_TRUE(cloth.baseMap);
    EXPECT_FALSE(cloth.normalMap);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_NE(warnings[0].find("Slike/absent.png"), std::string::npos) << warnings[0];
}

TEST_F(Models, LoadWithoutAPictureThatTheyCannotTakeWithOneWarningThatSaysWhy) {
    const Bitmap small = Bitmap::Filled(8, 8, {200, 100, 50, 255});
    // A picture of 2048 by 2048 at 4 bytes a pixel holds 16 MB, so four fill the 64 MB and the
    // fifth, number 4, is refused. The material uses picture 0 and so keeps its map.
    const auto fiveTimes = [](nlohmann::json& json) { json["images"] = nlohmann::json(5, json["images"][0]); };
    const struct {
        std::string picture;
        std::string why;
        std::function<void(nlohmann::json&)> edit{};
        bool keepsItsMap = false;
    } cases[] = {
        {CmykJpegFile(small), "picture 0 (it cannot be decoded: it is a JPEG of 4 components"},
        {WithSampleBits(ProgressiveJpegFile(small, 1), 12), "picture 0 (it cannot be decoded"},
        {"GIF89a\x08\0\x08\0\0\0\0", "picture 0 (it is no PNG or JPEG picture)"},
        {PngFile(Bitmap::Filled(Bitmap::MostSide + 1, 1)), "larger than 4096 a side"},
        {PngFile(Bitmap::Filled(1, Bitmap::MostSide + 1)), "larger than 4096 a side"},
        // A quarter of what a model's pictures may hold, five times: the last one finds no room.
        {PngFile(Bitmap::Filled(2048, 2048)),
         "picture 4 (past the picture budget: the model's pictures would hold more than 64 MB)", fiveTimes, true},
    };
    std::vector<std::string> warnings;
    const Subscription listener = Log::Subscribe([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    for (size_t i = 0; i < std::size(cases); ++i) {
        data.Add(fmt::format("Likovi/{}.glb", i),
                 TestModel{.picture = cases[i].picture, .edit = cases[i].edit}.Encode());
        // Emptied before each load, so that the count and the text below belong to this case
        // alone.
        warnings.clear();
        const ModelPtr model = LoadModel(fmt::format("Likovi/{}", i));
        ASSERT_TRUE(model) << i;
        const Material& cloth = *std::ranges::find(model->parts, "Skin", &Model::Part::name)->materials.at(0);
        EXPECT_EQ(bool(cloth.baseMap), cases[i].keepsItsMap) << i;
        ASSERT_EQ(warnings.size(), 1) << i;
        EXPECT_TRUE(Text::Contains(warnings[0], (Paths::Data() / fmt::format("Likovi/{}.glb", i)).string()));
        EXPECT_TRUE(Text::Contains(warnings[0], cases[i].why)) << warnings[0];
    }
}

TEST_F(Models, ThoseReadTogetherGoWithoutTheSamePicturesOnEveryRunAndLeaveRoomForTheGames) {
    // Seven models, each with as much as a model's pictures may hold: the budget takes only some of them.
    const std::string largest = PngFile(Bitmap::Filled(Bitmap::MostSide, Bitmap::MostSide, {9, 9, 9, 255}));
    const std::string model = TestModel{.picture = largest}.Encode();
    const std::vector<std::string> names{"Ana", "Bojan", "Cvijeta", "Orvan", "Dino", "Edin", "Fata"};
    // One full run from files to forgotten models, returning the names that kept their picture. It
    // reports a failed load through its result, because the fatal assertions of GoogleTest need a
    // function that returns nothing.
    const auto textured = [&] {
        TestData run;
        for (const std::string& name : names) run.Add(fmt::format("Likovi/{}.glb", name), model);
        std::vector<std::string> warnings;
        const Subscription listener = Log::Subscribe([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
        PreloadModels("Likovi", "Orvan");
        // Two of the seven find room and five warn. The second count, of all warnings, shows that
        // nothing else was complained about.
        EXPECT_EQ(std::ranges::count_if(warnings, [](auto& line) { return Text::Contains(line, "picture budget"); }),
                  names.size() - 2);
        EXPECT_EQ(warnings.size(), names.size() - 2);
        std::vector<std::string> found;
        for (const std::string& name : names) {
            const ModelPtr loaded = LoadModel("Likovi/" + name);
            if (!loaded) return std::vector<std::string>{"damaged"};
            if (std::ranges::find(loaded->parts, "Skin", &Model::Part::name)->materials.at(0)->baseMap) {
                found.push_back(name);
            }
        }
        // The game's own pictures still find room beside the models'.
        EXPECT_FALSE(Bitmap::Decode(largest).IsEmpty());
        // Without this the next run could be answered with the models of this one and would prove
        // nothing about reading them again.
        ForgetModels();
        return found;
    };
    const std::vector<std::string> first = textured();
    // The name given to the preload keeps its picture although others stand before it; the room
    // that remains goes to the first of the rest by name. Were it to go to whichever file was read
    // first, the repeated runs could differ.
    EXPECT_EQ(first, (std::vector<std::string>{"Ana", "Orvan"}));
    for (int run = 0; run < 2; ++run) EXPECT_EQ(textured(), first);
}

TEST_F(Models, ClipsLoopAtTheirSpeedAndFadeWithoutAJump) {
    // The names carry a prefix and capitals, yet the searches below ask for plain "walk" and
    // "idle".
    Node& model = Spawn({.clips = {{"Deer_Walk", 80}, {"Deer_Idle", 0}}});
    ClipPlayer& player = *model.Get<ClipPlayer>();
    EXPECT_FALSE(player.FindClip("run"));

    player.CrossFade(*player.FindClip("walk"), 0);
    // 25 steps are half a second, half of a one-second clip that leans to 80, hence 40.
    app.Step(25);
    EXPECT_NEAR(Lean(model), 40, 0.1f);
    // At double speed the next half second adds a whole clip: 0.5 + 1 is 1.5, which loops back to
    // 0.5 and the same 40.
    player.speed = 2;
    app.Step(25);
    EXPECT_NEAR(Lean(model), 40, 0.1f);

    player.CrossFade(*player.FindClip("idle"), 0.4f);
    // A tenth of a second is a quarter of the fade. Three quarters of the 40 it left from remain,
    // which is 30: the old pose is held, for a walk that ran on would give 42.
    app.Step(5);
    EXPECT_NEAR(Lean(model), 30, 0.1f);
    // 21 steps are 0.42 seconds, just past the fade's 0.4, so nothing of the walk is left.
    app.Step(16);
    EXPECT_NEAR(Lean(model), 0, 0.1f);
}

TEST_F(Models, AnUnseenModelMayKeepItsPoseWhileItsClipRunsOn) {
    Node& model = Spawn({.clips = {{"Walk", 80}}});
    ClipPlayer& player = *model.Get<ClipPlayer>();
    player.posesUnseen = false;
    player.CrossFade(player.Clips()[0], 0);
    // Stands in front of the model and looks away from it until it is turned.
    Node& camera = Node::Create("camera", {0, 1, 20});
    camera.Add<Camera>();
    app.Step(24);
    EXPECT_NEAR(Lean(model), 0, 0.1f);

    camera.SetYaw(180);
    // The 25th step is the first one seen. It shows 40, half of the clip; a clip that had waited
    // while unseen would show 1.6.
    app.Step();
    EXPECT_NEAR(Lean(model), 40, 0.1f);
}

TEST_F(Models, TheAnimatorPlaysTheFirstStateThatHoldsAndFinishesOneShots) {
    // The order of the states is their priority, and the last has no condition, so there is one to
    // play when no other holds.
    data.Add("rules.json", R"({"parameters": {"Speed": "float", "Wave": "trigger", "Dead": "bool"}, "states": [
        {"clip": "death", "play": "hold", "when": [{"parameter": "Dead"}]},
        {"clip": "wave", "play": "once", "when": [{"parameter": "Wave"}]},
        {"clip": "run", "when": [{"parameter": "Speed", "above": 3}]},
        {"clip": "walk", "when": [{"parameter": "Speed", "above": 1}]},
        {"clip": "idle"}]})");
    // There is no run clip on purpose: at a speed of 5 the run state's condition holds, but the
    // choice must pass on to walk.
    Node& model = Spawn({.clips = {{"Idle"}, {"Walk"}, {"Wave"}, {"Death", 70}}});
    Animator& animator = *model.Get<Animator>();
    animator.SetController(LoadAnimatorController("rules"));
    const auto playingAfter = [&](float seconds) {
        app.RunFor(seconds);
        return model.Get<ClipPlayer>()->Current()->name;
    };

    EXPECT_EQ(playingAfter(0.1f), "Idle");
    animator.SetFloat(ParameterId("Speed"), 5);
    EXPECT_EQ(playingAfter(0.1f), "Walk") << "the model cannot run";
    animator.Fire(ParameterId("Wave"));
    // The wave lasts one second. It still plays at 0.9 though its trigger was fired just once, and
    // by 1.1 it has given way to walk, as the speed is still 5.
    EXPECT_EQ(playingAfter(0.9f), "Wave");
    EXPECT_EQ(playingAfter(0.2f), "Walk");

    // Death must cut a one-shot off partway, since its state stands before the wave's.
    animator.Fire(ParameterId("Wave"));
    app.Step();
    animator.SetBool(ParameterId("Dead"), true);
    EXPECT_EQ(playingAfter(0.1f), "Death");
    // 1.6 seconds in all, well past the clip's end. Holding keeps the last pose at 70, where a
    // loop would have started over.
    app.RunFor(1.5f);
    EXPECT_NEAR(Lean(model), 70, 0.1f);

    // The condition names a parameter that is not declared, which must refuse the whole
    // controller.
    data.Add("broken.json", R"({"parameters": {}, "states": [{"clip": "a", "when": [{"parameter": "Nothing"}]}]})");
    EXPECT_FALSE(LoadAnimatorController("broken"));
}

}  // namespace
}  // namespace mt
