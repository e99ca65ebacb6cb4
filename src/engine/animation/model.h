#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace mt {

class Node;

/// The contents of a model file, in the world's axes and never changed.
struct Model {
    struct Part {
        std::string name;
        std::optional<size_t> parent;  ///< Always an earlier part.
        LocalPose pose;
        MeshPtr mesh;
        MeshPtr distantMesh;
        std::vector<MaterialPtr> materials;
        std::vector<size_t> bones;  ///< The parts that bend the mesh.
    };

    std::vector<Part> parts;
    std::vector<AnimationClip> clips;
};

using ModelPtr = std::shared_ptr<const Model>;

/// The model of a resource such as "Likovi/Orvan": a glTF binary, read once and shared from then on. Null when the
/// file is missing or, with one warning, left out by `Files::ReadData` or damaged. A node "X_LOD1" in it becomes the
/// distant mesh of its node "X".
ModelPtr LoadModel(std::string_view resource);

/// Reads all the models of a resource folder side by side, so that `LoadModel` never stalls a frame for one. Their
/// pictures take their shares of what decoded pictures may hold in one order, the model named `first` (such as
/// "Orvan") before the others, so that those which go without theirs are the same on every run.
void PreloadModels(std::string_view folder, std::string_view first = {});

/// Forgets every model that was read, so that the next `LoadModel` reads its file again; those still in use live on
/// with their users. Tests begin with it as a new process does.
void ForgetModels();

/// Makes the model's nodes under a new child of `parent`, sharing its meshes and materials. That child carries a
/// `ClipPlayer` if the model has clips, and an `Animator` if it has clips or bones.
Node& Instantiate(const ModelPtr& model, Node& parent, std::string_view name);

}  // namespace mt
