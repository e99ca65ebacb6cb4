/*
 * Loads models from files into a cache and builds their nodes in a scene. One model is read when
 * it is first asked for, or a folder of them ahead of time, with the reading and decoding spread
 * over tasks and the pictures' shares taken in a fixed order between the two. A model that cannot
 * be read stays in the cache as null, so it is not read again until the cache is emptied. An
 * instance gets its nodes first, then its renderers, and last what animates them.
 */
#include "engine/animation/model.h"

#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/gltf/reader.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/tasks.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

// Adding to a map leaves its other entries in place, which the iterators kept in `PreloadModels`
// rely on.
std::map<std::filesystem::path, ModelPtr> loaded;

ModelPtr Damaged(const std::filesystem::path& path, std::string_view why) {
    Log::Warning("The model {} is damaged: {}", path.string(), why);
    return nullptr;
}

/// A model file read as far as its pictures' shares; none when it is missing or, with a warning, left out or damaged.
/// Each model that is there gives at most one warning: it is left out or damaged, or it goes without pictures.
std::optional<gltf::Reading> BeginReading(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Files::ReadData(path, "model", gltf::MostFileBytes);
    if (!bytes) return {};
    try {
        return gltf::Reading(*bytes, path.parent_path());
    } catch (const std::exception& error) {
        Damaged(path, error.what());
        return {};
    }
}

ModelPtr FinishReading(const std::filesystem::path& path, std::optional<gltf::Reading>& reading) {
    // Nothing is logged here, as `BeginReading` has already dealt with the file.
    if (!reading) return nullptr;
    try {
        std::vector<std::string> leftOut;
        auto model = std::make_shared<const Model>(reading->Finish(&leftOut));
        if (!leftOut.empty()) {
            Log::Warning("The model {} is drawn without its pictures {}", path.string(), fmt::join(leftOut, ", "));
        }
        return model;
    } catch (const std::exception& error) {
        return Damaged(path, error.what());
    }
}

ModelPtr ReadModel(const std::filesystem::path& path) {
    std::optional<gltf::Reading> reading = BeginReading(path);
    if (reading) reading->TakeShares();
    return FinishReading(path, reading);
}

void AddRenderer(const Model::Part& part, Node& node, const std::vector<Ref<Node>>& nodes) {
    if (part.bones.empty()) {
        node.Add<MeshRenderer>(part.mesh, part.materials).distantMesh = part.distantMesh;
        return;
    }
    SkinnedRenderer& renderer = node.Add<SkinnedRenderer>(part.mesh, part.materials);
    renderer.distantMesh = part.distantMesh;
    for (const size_t bone : part.bones) renderer.bones.push_back(nodes[bone]);
}

}  // namespace

ModelPtr LoadModel(std::string_view resource) {
    // The path must be formed as in `PreloadModels` for both to share an entry: "props/chair" is
    // `props/chair.glb` in the data folder.
    const auto [entry, isNew] = loaded.try_emplace(Paths::Data() / fmt::format("{}.glb", resource));
    if (isNew) entry->second = ReadModel(entry->first);
    return entry->second;
}

void PreloadModels(std::string_view folder, std::string_view first) {
    std::vector<decltype(loaded)::iterator> unread;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty range, and nothing is loaded.
    for (const auto& file : std::filesystem::directory_iterator(Paths::Data() / folder, ignored)) {
        if (file.path().extension() != ".glb") continue;
        // Files with an entry are passed over, those that failed before included.
        if (const auto [entry, isNew] = loaded.try_emplace(file.path()); isNew) unread.push_back(entry);
    }
    // The order in which the models take their pictures' shares, whatever order the folder lists them in.
    std::ranges::sort(unread, {}, [&](auto entry) { return std::pair(entry->first.stem() != first, entry->first); });
    // Each task writes to its own slot here, and later to its own map entry, so they need no lock.
    // Nothing may be added to the map while they run.
    std::vector<std::optional<gltf::Reading>> readings(unread.size());
    const int count = static_cast<int>(unread.size());
    Tasks::ForEach(count, [&](int i) { readings[i] = BeginReading(unread[i]->first); });
    for (std::optional<gltf::Reading>& reading : readings) {
        // One after another in sorted order, outside the tasks. False sorts before true, so the
        // model named `first` takes its shares before the rest, which follow by path.
        if (reading) reading->TakeShares();
    }
    Tasks::ForEach(count, [&](int i) { unread[i]->second = FinishReading(unread[i]->first, readings[i]); });
}

void ForgetModels() {
    // Models that are still held elsewhere live on; a later load reads the file anew.
    loaded.clear();
}

// The model must not be null, though `LoadModel` may return that.
Node& Instantiate(const ModelPtr& model, Node& parent, std::string_view name) {
    Node& root = parent.AddChild(name);
    std::vector<Ref<Node>> nodes;
    for (const Model::Part& part : model->parts) {
        // The parts list a parent before its children, so its node is already made.
        Node& holder = part.parent ? *nodes[*part.parent] : root;
        nodes.emplace_back(holder.AddChild(part.name, part.pose.position, part.pose.rotation, part.pose.scale));
    }
    // A second pass, because a skinned part may name bones that come after it in the list.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (model->parts[i].mesh) AddRenderer(model->parts[i], *nodes[i], nodes);
    }
    // The player takes `nodes` over, so the renderers that look their bones up in it must be added
    // before.
    if (!model->clips.empty()) root.Add<ClipPlayer>(model, std::move(nodes));
    if (!model->clips.empty() || root.GetInChildren<SkinnedRenderer>()) root.Add<Animator>();
    return root;
}

}  // namespace mt
