/*
 * Builds triangle meshes on the CPU out of simple solids and flat shapes, then hands them to
 * OpenGL as one vertex and one index buffer. Each shape method adds to the end of the same two
 * vectors, numbering its triangles from the vertex count it found on entry, so shapes can be added
 * in sequence without disturbing earlier ones. Vertices carry finished positions and normals, so
 * the transforms are spent here. An upload copies the vectors into GL buffers and remembers the
 * index count, which the draw calls rely on; a GL context must be current for uploading, drawing
 * and destroying an uploaded mesh.
 */
#include "app/window/render3d/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "app/window/render3d/gl.hpp"

namespace app {

void MeshData::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colour) {
    // The cross product of the two diagonals takes in all four corners, even when they are not
    // quite in one plane. The tiny upward term keeps a collapsed face from normalising a zero
    // vector: its normal becomes straight up.
    const glm::vec3 n = glm::normalize(glm::cross(c - a, b - d) + glm::vec3(0, 1e-6f, 0));
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const glm::vec3& p : {a, b, c, d}) vertices.push_back({p, n, colour});
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
}

// The three vertices go in last and share one normal, and cone() counts on finding them at the end
// of the vector.
void MeshData::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a) + glm::vec3(0, 1e-6f, 0));
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const glm::vec3& p : {a, b, c}) vertices.push_back({p, n, colour});
    for (uint32_t k : {0u, 1u, 2u}) indices.push_back(base + k);
}

void MeshData::box(const glm::mat4& transform, glm::vec4 colour) {
    taperedBox(transform, 1.0f, colour);
}

void MeshData::taperedBox(const glm::mat4& transform, float topScale, glm::vec4 colour) {
    glm::vec3 c[8];
    for (int k = 0; k < 8; ++k) {
        const float y = (k & 2) ? 0.5f : -0.5f;
        const float s = y > 0 ? topScale : 1.0f;
        // Only the upper corners are scaled: with topScale 0.5, corner 6 (bits 2 and 4) is (-0.25,
        // 0.5, 0.25), while corner 4 below it stays at (-0.5, -0.5, 0.5).
        const glm::vec3 p((k & 1) ? 0.5f * s : -0.5f * s, y, (k & 4) ? 0.5f * s : -0.5f * s);
        c[k] = glm::vec3(transform * glm::vec4(p, 1.0f));
    }
    // Corners by bits: 1 = +x, 2 = +y, 4 = +z. Each face's normal comes out of the winding; the view
    // draws both sides, so only the normal's direction matters.
    auto face = [&](int a, int b, int cc, int d) {
        // The box's middle decides which way is out, so the normal comes out right under a
        // mirroring transform too.
        const glm::vec3 centre = (c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6] + c[7]) / 8.0f;
        const glm::vec3 mid = (c[a] + c[b] + c[cc] + c[d]) / 4.0f;
        glm::vec3 n = glm::cross(c[cc] - c[a], c[d] - c[b]);
        if (glm::dot(n, mid - centre) < 0) n = -n;
        const float len = glm::length(n);
        // A face shrunk to nothing, such as the top at topScale 0, has no direction of its own and
        // takes straight up instead of dividing by zero.
        n = len > 1e-8f ? n / len : glm::vec3(0, 1, 0);
        const auto base = static_cast<uint32_t>(vertices.size());
        // Corners are not shared between faces: each face adds its own four, 24 a box, so that its
        // edges stay sharp under the light.
        for (int k : {a, b, cc, d}) vertices.push_back({c[k], n, colour});
        // Wound to face outward, so that its back is culled.
        const bool outward = glm::dot(glm::cross(c[b] - c[a], c[cc] - c[a]), n) >= 0;
        static constexpr uint32_t kOut[] = {0, 1, 2, 0, 2, 3}, kIn[] = {0, 2, 1, 0, 3, 2};
        for (uint32_t k : outward ? kOut : kIn) indices.push_back(base + k);
    };
    // Corners must go round the face, each differing from the next by one bit; 0, 1, 2, 3 would
    // cross over itself.
    face(0, 1, 3, 2);  // -z
    face(4, 5, 7, 6);  // +z
    face(0, 4, 6, 2);  // -x
    face(1, 5, 7, 3);  // +x
    face(0, 1, 5, 4);  // -y
    face(2, 3, 7, 6);  // +y
}

namespace {

// The unit rounded solid of a number of sides and a fullness, before any taper: rings from the bottom
// pole to the top one, a superellipse along the height, a circle across. Made once and kept, since a
// frame lays out many of them.
struct RoundedShape {
    // The sides and the fullness together are the key roundedShape() looks a kept shape up by.
    int sides;
    float fullness;
    std::vector<glm::vec3> positions, normals;
    std::vector<uint32_t> indices;
};

// Rings between the poles, which are single vertices of their own.
constexpr int kRings = 5;

// Fullness must be above 0 and at most 2: the middle ring's sine is 0, which a negative exponent
// would turn infinite.
RoundedShape makeRounded(int sides, float fullness) {
    RoundedShape shape{sides, fullness, {}, {}, {}};
    // Keeps the sign apart, since a fractional power of a negative number is not a number.
    auto power = [](float v, float e) { return std::copysign(std::pow(std::abs(v), e), v); };
    shape.positions.push_back({0, -0.5f, 0});
    shape.normals.push_back({0, -1, 0});
    for (int ring = 1; ring <= kRings; ++ring) {
        // The five rings stand at -60, -30, 0, 30 and 60 degrees; the poles would be at 90 either
        // way.
        const float theta = std::numbers::pi_v<float> * (static_cast<float>(ring) / (kRings + 1) - 0.5f);
        const float c = std::cos(theta), sn = std::sin(theta);
        // At 60 degrees a fullness of 0.6 gives a radius of about 0.33 and a height of 0.46, where
        // an ellipsoid has 0.25 and 0.43.
        const float r = 0.5f * power(c, fullness), y = 0.5f * power(sn, fullness);
        // The exponent 2 - fullness follows from the superellipse's gradient. These normals are
        // not of unit length; rounded() normalises them.
        const float nr = power(c, 2.0f - fullness), ny = power(sn, 2.0f - fullness);
        for (int k = 0; k < sides; ++k) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
            shape.positions.push_back({r * std::sin(a), y, r * std::cos(a)});
            shape.normals.push_back({nr * std::sin(a), ny, nr * std::cos(a)});
        }
    }
    shape.positions.push_back({0, 0.5f, 0});
    shape.normals.push_back({0, 1, 0});
    const auto at = [&](int ring, int k) {  // ring 1..kRings
        // The remainder closes the ring: with 8 sides, at(1, 8) is vertex 1 again, and ring 2
        // starts at 9.
        return 1u + static_cast<uint32_t>((ring - 1) * sides + (k % sides));
    };
    const uint32_t top = 1u + static_cast<uint32_t>(kRings * sides);
    for (int k = 0; k < sides; ++k) {
        for (uint32_t i : {0u, at(1, k + 1), at(1, k)}) shape.indices.push_back(i);
        for (int ring = 1; ring < kRings; ++ring)
            for (uint32_t i : {at(ring, k), at(ring, k + 1), at(ring + 1, k + 1), at(ring, k),
                               at(ring + 1, k + 1), at(ring + 1, k)})
                shape.indices.push_back(i);
        for (uint32_t i : {at(kRings, k), at(kRings, k + 1), top}) shape.indices.push_back(i);
    }
    return shape;
}

// Shapes are matched by exact fullness and never dropped, so callers should keep to a few fixed
// values. The list is shared without a lock: call from one thread at a time.
const RoundedShape& roundedShape(int sides, float fullness) {
    static std::deque<RoundedShape> made;  // a deque: what it hands out stays where it is
    for (const RoundedShape& s : made)
        if (s.sides == sides && s.fullness == fullness) return s;
    made.push_back(makeRounded(sides, fullness));
    return made.back();
}

}  // namespace

void MeshData::rounded(const glm::mat4& transform, float topScale, glm::vec4 colour, int sides,
                       float fullness) {
    const RoundedShape& shape = roundedShape(std::max(3, sides), fullness);
    // The inverse transpose keeps normals upright to the surface under uneven scaling. It needs an
    // invertible transform, so no axis may be scaled to 0.
    const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3(transform)));
    const auto base = static_cast<uint32_t>(vertices.size());
    for (size_t k = 0; k < shape.positions.size(); ++k) {
        glm::vec3 p = shape.positions[k];
        // The taper runs evenly up the height: with topScale 0.5 the middle is 0.75 wide. It moves
        // positions only; the normals stay those of the untapered shape.
        const float s = glm::mix(1.0f, topScale, p.y + 0.5f);
        p.x *= s;
        p.z *= s;
        vertices.push_back({glm::vec3(transform * glm::vec4(p, 1.0f)),
                            glm::normalize(toNormal * shape.normals[k] + glm::vec3(0, 1e-6f, 0)), colour});
    }
    // The unit shape is wound outward; a mirroring transform turns it inside out.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t k = 0; k < shape.indices.size(); k += 3) {
        indices.push_back(base + shape.indices[k]);
        indices.push_back(base + shape.indices[mirrored ? k + 2 : k + 1]);
        indices.push_back(base + shape.indices[mirrored ? k + 1 : k + 2]);
    }
}

void MeshData::cone(glm::vec3 base, float radius, float height, int sides, glm::vec4 colour) {
    const glm::vec3 tip = base + glm::vec3(0, height, 0);
    for (int k = 0; k < sides; ++k) {
        const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
        const float a1 =
            2 * std::numbers::pi_v<float> * static_cast<float>(k + 1) / static_cast<float>(sides);
        const glm::vec3 p0 = base + glm::vec3(std::sin(a0), 0, std::cos(a0)) * radius;
        const glm::vec3 p1 = base + glm::vec3(std::sin(a1), 0, std::cos(a1)) * radius;
        triangle(p0, p1, tip, colour);
        glm::vec3& n = vertices[vertices.size() - 1].normal;
        if (n.y < 0) {
            for (size_t v = vertices.size() - 3; v < vertices.size(); ++v) vertices[v].normal *= -1.0f;
        }
        // Open at its base: its inside shows from below, so each face is wound both ways.
        const size_t last = indices.size();
        // The reversed copy reuses the same three vertices, and so their normals.
        for (size_t i : {last - 3, last - 1, last - 2}) indices.push_back(indices[i]);
    }
}

// Give it the index count taken before the triangles were added, so that it starts on a whole
// triangle. Only the index order changes, not the stored normals. A surface wound both ways would
// end up with both copies facing the same way.
void MeshData::windToward(size_t fromIndex, glm::vec3 outward) {
    for (size_t k = fromIndex; k + 2 < indices.size(); k += 3) {
        const glm::vec3 a = vertices[indices[k]].position, b = vertices[indices[k + 1]].position,
                        c = vertices[indices[k + 2]].position;
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(indices[k + 1], indices[k + 2]);
    }
}

void MeshData::blob(glm::vec3 centre, float radiusX, float radiusZ, glm::vec4 colour, int sides) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({centre, {0, 1, 0}, colour});
    for (int k = 0; k < sides; ++k) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
        // The rim keeps the centre's colour and only its alpha is 0, so interpolation fades the
        // disc without shifting its hue.
        vertices.push_back({centre + glm::vec3(std::sin(a) * radiusX, 0, std::cos(a) * radiusZ),
                            {0, 1, 0},
                            {colour.r, colour.g, colour.b, 0.0f}});
    }
    for (int k = 0; k < sides; ++k) {
        indices.push_back(base);
        indices.push_back(base + 1 + static_cast<uint32_t>(k));
        indices.push_back(base + 1 + static_cast<uint32_t>((k + 1) % sides));
    }
}

// The other mesh must not be this one, as its vectors are read while these grow. Its triangles
// keep their order and come after those already here.
void MeshData::append(const MeshData& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

GpuMesh::~GpuMesh() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

void GpuMesh::upload(const MeshData& data) {
    // The GL names are made once; later uploads refill the same buffers.
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer's binding is stored in the vertex array, so it must be bound while that
    // array is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // Records the buffer now bound to GL_ARRAY_BUFFER along with the layout. Locations 0, 1 and 2
    // must match the vertex shader's position, normal and colour inputs.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);
    count_ = static_cast<int>(data.indices.size());
}

void GpuMesh::draw() const {
    draw(0, count_);
}

// Both arguments count indices, not triangles, and are not checked against what was uploaded. GL
// wants the start in bytes: index 36 becomes offset 144.
void GpuMesh::draw(int firstIndex, int count) const {
    // Also covers a mesh that was never uploaded, whose count is 0.
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint32_t)));
    glBindVertexArray(0);
}

}  // namespace app
