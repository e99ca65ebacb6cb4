/*
 * Makes one model file for each look in the cast and writes the shared animation controller beside
 * them. A look becomes a figure, the figure's patches are painted into an atlas, and the same
 * patches are then sampled as a near and a far mesh before everything is encoded together.
 */
#include "people/people.h"

#include "output.h"
#include "people/atlas.h"
#include "people/figure.h"
#include "people/glb_writer.h"

namespace mt::assets {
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

std::string MakeModel(const people::Look& look) {
    using namespace people;
    const Figure figure = BuildFigure(look);
    // The atlas comes before the meshes because its regions give them their texture coordinates.
    // Regions and patches are matched by index, so both calls to Tessellate must get the very list
    // that was painted.
    const Atlas atlas = PaintAtlas(figure.patches);
    return EncodeGlb(look, figure.skeleton, Tessellate(figure.patches, atlas.regions, Detail::Near),
                     Tessellate(figure.patches, atlas.regions, Detail::Far), atlas);
}

}  // namespace

void WritePeople(const std::filesystem::path& dataFolder) {
    MakeEach(people::Cast(), [&](const people::Look& look) {
        // The look's name is the file name, so names must differ or two people would share one
        // path.
        WriteAsset(dataFolder / "Likovi" / (std::string(look.name) + ".glb"), MakeModel(look));
    });
    WriteAsset(dataFolder / "Animacije" / "LikKontroler.json", Controller);
}

}  // namespace mt::assets
