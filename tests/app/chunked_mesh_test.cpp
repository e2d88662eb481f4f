// The course's fixed mesh is drawn by cells: what a view's frustum keeps and leaves out, how the
// triangles are cut into cells (each under its centre, in their own order, with bounds that hold
// them), and that a view draws only the runs of the cells it sees, neighbours joined into one.
#include "app/window/render3d/chunked_mesh.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

// From 2 units up at the origin, looking along +z, 60 degrees high, out to 100 units.
glm::mat4 lookingNorth() {
    return glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f) *
           glm::lookAt(glm::vec3(0, 2, 0), glm::vec3(0, 2, 1), glm::vec3(0, 1, 0));
}

TEST(Frustum, KeepsWhatIsAheadWithinReachAndLeavesOutWhatIsBehindBesideOrBeyond) {
    const app::Frustum view(lookingNorth());
    struct Case {
        glm::vec3 lo, hi;
        bool seen;
    } cases[] = {
        {{-1, 0, 10}, {1, 1, 11}, true},       // straight ahead
        {{-1, 0, -11}, {1, 1, -10}, false},    // behind
        {{-200, 0, 5}, {-190, 1, 6}, false},   // far off to the side
        {{-1, 0, 120}, {1, 1, 130}, false},    // beyond the far plane
        {{-1, 0, -5}, {1, 1, 5}, true},        // round the eye
        {{-500, -1, 50}, {500, 0, 60}, true},  // a wide strip of ground crossing the view
        {{-1, 40, 10}, {1, 41, 11}, false},    // high over the top of the view
    };
    for (const Case& c : cases) EXPECT_EQ(view.sees(c.lo, c.hi), c.seen) << c.lo.x << " " << c.lo.z;
    EXPECT_TRUE(view.sees(glm::vec3(0, 2, 20), 1.0f));
    EXPECT_FALSE(view.sees(glm::vec3(0, 2, -20), 1.0f));
    EXPECT_TRUE(view.sees(glm::vec3(0, 2, -0.5f), 1.0f));  // reaches past the near plane
}

// Triangles on the ground at x, z; the colour's red tells them apart.
app::MeshData groundTriangles(const std::vector<glm::vec2>& at) {
    app::MeshData m;
    for (size_t k = 0; k < at.size(); ++k) {
        const glm::vec3 p(at[k].x, 0, at[k].y);
        m.triangle(p, p + glm::vec3(1, 0, 0), p + glm::vec3(0, 0, 1), {static_cast<float>(k), 0, 0, 1});
    }
    return m;
}

TEST(CellMesh, EachTriangleLiesInTheCellUnderItsCentreInItsOwnOrder) {
    // Two in the cell ahead, one beside it (the next column), one behind; the ahead ones apart.
    const app::MeshData data = groundTriangles({{1, 12}, {-40, -30}, {3, 14}, {25, 12}});
    const app::CellMesh cut = app::cutIntoCells(data, 20.0f);
    ASSERT_EQ(cut.cells.size(), 3u);
    ASSERT_EQ(cut.mesh.indices.size(), data.indices.size());
    int covered = 0;
    for (const app::MeshCell& cell : cut.cells) {
        EXPECT_EQ(cell.first, covered);
        covered += cell.count;
        for (int i = cell.first; i < cell.first + cell.count; ++i) {
            const glm::vec3 p = cut.mesh.vertices[cut.mesh.indices[static_cast<size_t>(i)]].position;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, cell.lo)) &&
                        glm::all(glm::lessThanEqual(p, cell.hi)));
        }
    }
    // The cell ahead holds triangles 0 and 2, in that order.
    const app::MeshCell& ahead = cut.cells[1];
    ASSERT_EQ(ahead.count, 6);
    EXPECT_EQ(cut.mesh.vertices[cut.mesh.indices[static_cast<size_t>(ahead.first)]].colour.r, 0.0f);
    EXPECT_EQ(cut.mesh.vertices[cut.mesh.indices[static_cast<size_t>(ahead.first + 3)]].colour.r, 2.0f);
}

TEST(CellMesh, AViewDrawsOnlyTheCellsItSeesNeighboursInOneRun) {
    const app::Frustum view(lookingNorth());
    // Behind the eye, then two neighbours ahead, then one far beyond the view.
    const app::CellMesh cut =
        app::cutIntoCells(groundTriangles({{1, -30}, {1, 12}, {21, 30}, {1, 400}}), 20.0f);
    ASSERT_EQ(cut.cells.size(), 4u);
    const std::vector<std::pair<int, int>> runs = app::runsSeen(cut.cells, view);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], std::make_pair(cut.cells[1].first, 6));
    // Seen from far above, looking down, all of them, in one run.
    const glm::mat4 above = glm::perspective(glm::radians(60.0f), 1.0f, 1.0f, 2000.0f) *
                            glm::lookAt(glm::vec3(0, 1500, 100), glm::vec3(0, 0, 100), glm::vec3(0, 0, 1));
    EXPECT_EQ(app::runsSeen(cut.cells, app::Frustum(above)), (std::vector<std::pair<int, int>>{{0, 12}}));
}

}  // namespace
