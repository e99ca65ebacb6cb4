#include "people/people.h"

#include "people/atlas.h"
#include "people/figure.h"
#include "people/glb_writer.h"

#include <fstream>
#include <future>

namespace mt {
namespace {

/// For models that bring their own clips and no skeleton that the game can pose. The first state whose
/// conditions hold wins; a state plays the first clip whose name contains its `clip` word.
constexpr std::string_view Controller = R"({
  "parameters": {
    "Speed": "float", "Grounded": "bool", "VSpeed": "float", "Crouch": "bool",
    "Attack": "trigger", "Hit": "trigger", "Use": "trigger", "Dead": "bool", "Talk": "bool"
  },
  "fadeSeconds": 0.15,
  "states": [
    {"clip": "death", "play": "hold", "when": [{"parameter": "Dead"}]},
    {"clip": "hit", "play": "once", "when": [{"parameter": "Hit"}]},
    {"clip": "attack", "play": "once", "when": [{"parameter": "Attack"}]},
    {"clip": "use", "play": "once", "when": [{"parameter": "Use"}]},
    {"clip": "jump", "play": "hold", "when": [{"parameter": "Grounded", "below": 0.5}, {"parameter": "VSpeed", "above": 0}]},
    {"clip": "fall", "when": [{"parameter": "Grounded", "below": 0.5}]},
    {"clip": "crouch", "when": [{"parameter": "Crouch"}]},
    {"clip": "run", "when": [{"parameter": "Speed", "above": 3}]},
    {"clip": "walk", "when": [{"parameter": "Speed", "above": 0.15}]},
    {"clip": "talk", "when": [{"parameter": "Talk"}]},
    {"clip": "idle"}
  ]
}
)";

void Save(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    file << bytes;
    file.close();
}

std::string MakeModel(const people::Look& look) {
    using namespace people;
    const Figure figure = BuildFigure(look);
    const Atlas atlas = PaintAtlas(figure.patches);
    return EncodeGlb(look, figure.skeleton, Tessellate(figure.patches, atlas.regions, Detail::Near),
                     Tessellate(figure.patches, atlas.regions, Detail::Far), atlas);
}

}  // namespace

void WritePeople(const std::filesystem::path& dataFolder) {
    const std::span<const people::Look> cast = people::Cast();
    std::vector<std::future<std::string>> models;
    for (const people::Look& look : cast) models.push_back(std::async(std::launch::async, MakeModel, look));
    for (size_t i = 0; i < cast.size(); ++i) {
        Save(dataFolder / "Likovi" / (std::string(cast[i].name) + ".glb"), models[i].get());
    }
    Save(dataFolder / "Animacije" / "LikKontroler.json", Controller);
}

}  // namespace mt
