#pragma once
// A fixed mesh (a course's ground and scenery) cut into square cells of the ground plane and held in
// one buffer: a frame draws only the cells whose bounds meet the view, each run of neighbouring cells in
// one call, so the driver shades no vertex of what lies behind the camera or beside the view.
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "app/window/render3d/frustum.hpp"
#include "app/window/render3d/mesh.hpp"

namespace app {

struct MeshCell {
    glm::vec3 lo, hi;  // the bounds of its triangles
    int first, count;  // its indices
};

struct CellMesh {
    MeshData mesh;  // the triangles cell after cell
    std::vector<MeshCell> cells;
};

// A triangle belongs to the cell under its centre; within a cell the triangles keep their order.
CellMesh cutIntoCells(const MeshData& data, float cellSize);
// The index runs (first index, count) of the cells that view sees, neighbours joined.
std::vector<std::pair<int, int>> runsSeen(const std::vector<MeshCell>& cells, const Frustum& view);

class ChunkedMesh {
public:
    void upload(const MeshData& data, float cellSize);  // replaces what it held
    void draw(const Frustum& view) const;

private:
    std::vector<MeshCell> cells_;
    GpuMesh gpu_;
};

}  // namespace app
