#pragma once
// Geometry for the 3D view: meshes built on the CPU (position, normal, colour a vertex, as triangles)
// and the same meshes on the GPU, drawn with one call each.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace app {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 colour;  // linear 0..1; alpha for the blended materials
};

// The 3D view culls the faces it sees from behind: a closed solid's triangles are wound to face outward
// (counter-clockwise seen from outside, in the engine's axes), and an open surface seen from both sides
// is wound both ways.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // A flat four-cornered face, corners in order round; its normal from the corners.
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colour);
    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour);
    // A box given by a transform of the unit cube (-0.5..0.5 on each axis).
    void box(const glm::mat4& transform, glm::vec4 colour);
    // A box that narrows from its base (y = -0.5) to its top (y = 0.5) by topScale in x and z.
    void taperedBox(const glm::mat4& transform, float topScale, glm::vec4 colour);
    // A rounded solid in the unit cube: round across, its sides full and its ends domed (fuller the
    // smaller `fullness`, 1 an ellipsoid), narrowing toward y = 0.5 by topScale like taperedBox. Its
    // normals are smooth, so the light rounds it.
    void rounded(const glm::mat4& transform, float topScale, glm::vec4 colour, int sides = 8,
                 float fullness = 0.6f);
    // A cone of `sides` faces standing on a disc of radius at base, its tip at base + (0, height, 0).
    void cone(glm::vec3 base, float radius, float height, int sides, glm::vec4 colour);
    // A flat disc on the ground with its colour fading to clear at the rim (a shadow blob).
    void blob(glm::vec3 centre, float radiusX, float radiusZ, glm::vec4 colour, int sides = 16);
    void append(const MeshData& other);
    // Winds the triangles from that index on to face toward `outward` (the side they are seen from).
    void windToward(size_t fromIndex, glm::vec3 outward);
};

class GpuMesh {
public:
    GpuMesh() = default;
    explicit GpuMesh(const MeshData& data) { upload(data); }
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void upload(const MeshData& data);  // replaces what it held
    void draw() const;
    void draw(int firstIndex, int count) const;  // a run of its triangles
    bool empty() const { return count_ == 0; }

private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    int count_ = 0;
};

}  // namespace app
