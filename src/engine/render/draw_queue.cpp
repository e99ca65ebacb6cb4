#include "engine/render/draw_queue.h"

namespace mt {
namespace {

constexpr GLuint FirstRowLocation = 5;

float DistanceSquared(const DrawQueue::Instance& rows) {
    return LengthSquared(Vec3{rows[0].w, rows[1].w, rows[2].w});
}

}  // namespace

void DrawQueue::Add(const Part& part, const Mat4& world, float distance, const Bounds& bounds) {
    _covered.Include(bounds);
    const bool mirrored = glm::determinant(Mat3(world)) < 0;
    size_t index = _draws.size();
    if (!part.material->IsTransparent()) {
        const std::tuple key{part.mesh, part.range.first, part.range.count, part.material, part.bent, mirrored};
        index = _drawOf.try_emplace(key, index).first->second;
    }
    if (index == _draws.size()) _draws.push_back({part, mirrored});

    Draw& draw = _draws[index];
    const auto row = [&](int i) { return Vec4{world[0][i], world[1][i], world[2][i], world[3][i] - _eye[i]}; };
    draw.instances.push_back({row(0), row(1), row(2)});
    draw.distance = std::min(draw.distance, distance);
}

Signature DrawQueue::Sign() const {
    static uint64_t poses = 0;
    Signature signature;
    for (const Draw& draw : _draws) {
        signature.Add(draw.part.bent ? ++poses : 0);
        signature.Add(draw.part.mesh->Id());
        signature.Add(draw.part.range);
        for (const Instance& instance : draw.instances) signature.Add(instance);
    }
    return signature;
}

MeshSubmitter::MeshSubmitter(Gpu& gpu) : _gpu(gpu) {
    glBindVertexArray(_layout);
    for (GLuint row = 0; row < 3; ++row) glVertexAttribDivisor(FirstRowLocation + row, 1);
}

std::span<const DrawQueue::Draw> MeshSubmitter::Load(DrawQueue& queue) {
    std::ranges::stable_sort(queue._draws, {}, &DrawQueue::Draw::distance);
    std::vector<DrawQueue::Instance> instances;
    for (DrawQueue::Draw& draw : queue._draws) {
        std::ranges::sort(draw.instances, {}, DistanceSquared);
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
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint row = 0; row < 3; ++row) {
        SetAttribute(FirstRowLocation + row, 4, GL_FLOAT, Stride, draw.firstInstance * Stride + row * sizeof(Vec4));
    }
    _gpu.DrawTriangles(draw.part.range, static_cast<int>(draw.instances.size()));
}

}  // namespace mt
