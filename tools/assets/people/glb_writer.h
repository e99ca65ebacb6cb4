#pragma once

#include "people/atlas.h"

namespace mt::assets::people {

/// The bytes of a glTF binary holding one skinned person. The far mesh is the node "Body_LOD1".
std::string EncodeGlb(const Look& look, const Skeleton& skeleton, const SkinnedMesh& near, const SkinnedMesh& far,
                      const Atlas& atlas);

}  // namespace mt::assets::people
