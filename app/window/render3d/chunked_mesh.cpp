/*
 * Sorts a mesh's triangles into ground cells once, at upload, so that drawing only has to test
 * each cell's bounds. cutIntoCells() lays the cells' indices end to end in one list, and
 * runsSeen() relies on that order to merge neighbours into a single draw call.
 */
#include "app/window/render3d/chunked_mesh.hpp"

#include <cmath>
#include <cstdint>
#include <map>

namespace app {

CellMesh cutIntoCells(const MeshData& data, float cellSize) {
    struct Bin {
        std::vector<uint32_t> indices;
        // Inside out at first, so that the first vertex sets both corners.
        glm::vec3 lo{1e30f}, hi{-1e30f};
    };
    std::map<std::pair<int, int>, Bin> bins;  // by row and column, so that the cells lie row after row
    for (size_t t = 0; t + 2 < data.indices.size(); t += 3) {
        glm::vec3 centre(0.0f);
        for (size_t k = t; k < t + 3; ++k) centre += data.vertices[data.indices[k]].position / 3.0f;
        // floor, not a plain cast, which would round towards zero: with cells of 10, a centre at
        // -3 belongs to cell -1, not to cell 0 together with +3.
        Bin& bin = bins[{static_cast<int>(std::floor(centre.z / cellSize)),
                         static_cast<int>(std::floor(centre.x / cellSize))}];
        for (size_t k = t; k < t + 3; ++k) {
            const glm::vec3 p = data.vertices[data.indices[k]].position;
            // Bounds come from the whole triangles, so they may reach past the cell's square and
            // overlap a neighbour's.
            bin.lo = glm::min(bin.lo, p);
            bin.hi = glm::max(bin.hi, p);
            bin.indices.push_back(data.indices[k]);
        }
    }
    // The vertices too in the order the cells first use them, so that a cell's lie together.
    CellMesh out;
    // UINT32_MAX marks a vertex not yet copied. One shared between cells is stored once, and one
    // that no triangle uses is dropped.
    std::vector<uint32_t> renumbered(data.vertices.size(), UINT32_MAX);
    for (const auto& [at, bin] : bins) {
        out.cells.push_back({bin.lo, bin.hi, static_cast<int>(out.mesh.indices.size()),
                             static_cast<int>(bin.indices.size())});
        for (uint32_t i : bin.indices) {
            if (renumbered[i] == UINT32_MAX) {
                renumbered[i] = static_cast<uint32_t>(out.mesh.vertices.size());
                out.mesh.vertices.push_back(data.vertices[i]);
            }
            out.mesh.indices.push_back(renumbered[i]);
        }
    }
    return out;
}

std::vector<std::pair<int, int>> runsSeen(const std::vector<MeshCell>& cells, const Frustum& view) {
    std::vector<std::pair<int, int>> runs;
    for (const MeshCell& cell : cells) {
        if (!view.sees(cell.lo, cell.hi)) continue;
        // Cells (0, 30), (30, 12) and (42, 6) all in view give one run (0, 48); with the middle
        // one hidden, (0, 30) and (42, 6) stay apart.
        if (!runs.empty() && runs.back().first + runs.back().second == cell.first)
            runs.back().second += cell.count;
        else
            runs.emplace_back(cell.first, cell.count);
    }
    return runs;
}

void ChunkedMesh::upload(const MeshData& data, float cellSize) {
    CellMesh cut = cutIntoCells(data, cellSize);
    gpu_.upload(cut.mesh);
    // The cells index into the buffer just uploaded, so the two have to be replaced together.
    cells_ = std::move(cut.cells);
}

void ChunkedMesh::draw(const Frustum& view) const {
    for (const auto& [first, count] : runsSeen(cells_, view)) gpu_.draw(first, count);
}

}  // namespace app
