/*
 * Collects the meshes of a pass into instanced draws and hands them to GL. Add groups equal opaque
 * parts, while Sign, Instances and Where describe or filter the result by signature.
 * MeshSubmitter::Load then sorts everything and packs all instances into one buffer, and Submit
 * draws one group from its slice of that buffer. Load must come before Submit, because it sets
 * firstInstance.
 */
#include "engine/render/draw_queue.h"

#include <numeric>

namespace mt {
namespace {

constexpr GLuint FirstRowLocation = 5;

float DistanceSquared(const DrawQueue::Instance& rows) {
    // The rows already have the eye subtracted, so their last column is the offset from it: an
    // object at (5, 0, 3) seen from (1, 0, 0) gives (4, 0, 3), hence 25.
    return LengthSquared(Vec3{rows[0].w, rows[1].w, rows[2].w});
}

/// Nearest first, each with its bounds.
void SortByDistance(DrawQueue::Draw& draw) {
    if (draw.instances.size() < 2) return;
    // Sorts indices rather than instances, so that each instance and its bounds move together.
    std::vector<size_t> order(draw.instances.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t i) { return DistanceSquared(draw.instances[i]); });
    std::vector<DrawQueue::Instance> instances;
    std::vector<Bounds> bounds;
    for (const size_t i : order) {
        instances.push_back(draw.instances[i]);
        bounds.push_back(draw.bounds[i]);
    }
    draw.instances = std::move(instances);
    draw.bounds = std::move(bounds);
}

/// A pose is never seen again.
uint64_t NewPose() {
    // Every call counts up, so a bent mesh gets a new signature each time it is asked for, even
    // twice from the same queue.
    static uint64_t poses = 0;
    return ++poses;
}

}  // namespace

void DrawQueue::Add(const Part& part, const Mat4& world, float distance, const Bounds& bounds) {
    _covered.Include(bounds);
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles. Submit swaps the front face for it, so mirrored and plain copies cannot share a
    // draw.
    const bool mirrored = glm::determinant(Mat3(world)) < 0;
    size_t index = _draws.size();
    if (!part.material->IsTransparent()) {
        const std::tuple key{part.mesh, part.range.first, part.range.count, part.material, part.bent, mirrored};
        // Gives the index of the draw that has this key, or records the next free one. A
        // transparent part skips this and always starts its own draw, which can then be sorted by
        // its own distance.
        index = _drawOf.try_emplace(key, index).first->second;
    }
    if (index == _draws.size()) _draws.push_back({part, mirrored});

    Draw& draw = _draws[index];
    const auto row = [&](int i) { return Vec4{world[0][i], world[1][i], world[2][i], world[3][i] - _eye[i]}; };
    draw.instances.push_back({row(0), row(1), row(2)});
    draw.bounds.push_back(bounds);
    draw.distance = std::min(draw.distance, distance);
}

Signature DrawQueue::Sign() const {
    Signature signature;
    for (const Draw& draw : _draws) {
        signature.Add(draw.part.bent ? NewPose() : 0);
        signature.Add(draw.part.mesh->Id());
        signature.Add(draw.part.range);
        for (const Instance& instance : draw.instances) signature.Add(instance);
    }
    return signature;
}

uint64_t DrawQueue::SignatureOf(const Draw& draw, const Instance& instance) {
    Signature signature;
    signature.Add(draw.part.bent ? NewPose() : 0);
    signature.Add(draw.part.mesh->Id());
    signature.Add(draw.part.range);
    signature.Add(reinterpret_cast<uintptr_t>(draw.part.material));
    signature.Add(draw.mirrored ? 1 : 0);
    signature.Add(instance);
    return signature.Value();
}

std::vector<DrawQueue::Placed> DrawQueue::Instances() const {
    std::vector<Placed> placed;
    for (const Draw& draw : _draws) {
        for (size_t i = 0; i < draw.instances.size(); ++i) {
            placed.push_back({SignatureOf(draw, draw.instances[i]), draw.bounds[i]});
        }
    }
    // Only signatures are compared, so the order does not depend on the order of adding.
    std::ranges::sort(placed);
    return placed;
}

DrawQueue DrawQueue::Where(const std::function<bool(const Placed&)>& keep) const {
    DrawQueue kept(_eye);
    for (const Draw& draw : _draws) {
        Draw some{draw.part, draw.mirrored, draw.distance};
        for (size_t i = 0; i < draw.instances.size(); ++i) {
            if (!keep({SignatureOf(draw, draw.instances[i]), draw.bounds[i]})) continue;
            some.instances.push_back(draw.instances[i]);
            some.bounds.push_back(draw.bounds[i]);
            kept._covered.Include(draw.bounds[i]);
        }
        if (!some.instances.empty()) kept._draws.push_back(std::move(some));
    }
    return kept;
}

DrawQueue DrawQueue::Share(int share, int shares) const {
    DrawQueue part(_eye);
    // Each share reports the bounds of the whole queue, not just of its own draws.
    part._covered = _covered;
    // Multiplying before dividing leaves no gaps: ten draws in three shares start at 0, 3 and 6
    // and end at 10.
    const auto start = [&](int index) { return _draws.begin() + std::ssize(_draws) * index / shares; };
    part._draws.assign(start(share), start(share + 1));
    return part;
}

MeshSubmitter::MeshSubmitter(Gpu& gpu) : _gpu(gpu) {
    glBindVertexArray(_layout);
    for (GLuint row = 0; row < 3; ++row) glVertexAttribDivisor(FirstRowLocation + row, 1);
}

std::span<const DrawQueue::Draw> MeshSubmitter::Load(DrawQueue& queue) {
    // This moves draws away from the indices held in _drawOf, so nothing may be added to the queue
    // afterwards.
    std::ranges::stable_sort(queue._draws, {}, &DrawQueue::Draw::distance);
    std::vector<DrawQueue::Instance> instances;
    for (DrawQueue::Draw& draw : queue._draws) {
        SortByDistance(draw);
        draw.firstInstance = instances.size();
        instances.insert(instances.end(), draw.instances.begin(), draw.instances.end());
    }
    Upload(GL_ARRAY_BUFFER, _instances, instances);
    return queue._draws;
}

void MeshSubmitter::Submit(const DrawQueue::Draw& draw) {
    constexpr size_t Stride = sizeof(DrawQueue::Instance);
    SetEnabled(GL_CULL_FACE, !draw.part.material->twoSided);
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(_layout);
    draw.part.mesh->Bind(draw.part.bent);
    // Binding the mesh leaves another array buffer bound, and SetAttribute reads from whichever is
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint row = 0; row < 3; ++row) {
        // The draw call takes no first instance, so the offset selects it: with 48-byte instances,
        // row 1 of instance 10 starts at 496.
        SetAttribute(FirstRowLocation + row, 4, GL_FLOAT, Stride, draw.firstInstance * Stride + row * sizeof(Vec4));
    }
    _gpu.DrawTriangles(draw.part.range, static_cast<int>(draw.instances.size()));
}

}  // namespace mt
