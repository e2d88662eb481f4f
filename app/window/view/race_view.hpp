#pragma once
// The race seen from above, drawn under the UI while a course layout is active: the running band of
// the layout's course path, the rails from its "Wall" posts, its trigger zones lightly marked (turns and
// the right-wall zones faintly, sprint zones, the final stretch, the finish line chequered), the start
// gates while they stand, and every running horse in its colour with its name. The view follows the
// free-look camera's follow target with the running direction pointing up; while the orbit camera is
// enabled it circles that camera's rotation centre as the camera does. A minimap in a corner shows the
// whole course with a dot for each horse.
//
// What is the game's own (colours, names, which zones sprint, the band's width) comes in through
// RaceLook, so the view reads only the engine's and the packages' models.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/window/view/course_style.hpp"
#include "app/window/view/ui_painter.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"
#include "packages/course/CoursePath.hpp"

namespace app {

struct CourseZone;

// What the device affords the 3D view.
struct RenderQuality {
    bool shadows = true;      // the horses' shadow blobs
    float scenery = 1.0f;     // the share of trees and hedges (the grandstand from 0.5 on)
    float resolution = 1.0f;  // of the 3D frame against the window's
    bool multisample = true;  // 4 samples a pixel, for smooth edges
};

struct RaceLook {
    float courseHalfWidth = 6.0f;  // the running band, each side of the course path, in world units
    float gateDistance = 7.0f;     // along the course path, where the start gates stand
    // Whether a trigger zone of the layout is a sprint zone (the other kinds are known by their tags:
    // "TurnCollider", "RightCollider", "FinalSprint", "FinishCollider").
    std::function<bool(const engine::Object& zone)> isSprintZone = {};
    // A horse's colour and the name drawn by it, given the object that carries its locomotion.
    std::function<engine::Color(const engine::Object& horse)> coat = {};
    std::function<std::string(const engine::Object& horse)> name = {};
    // The start gate, whose children are its swinging parts (left first); nullptr: no gates drawn.
    std::function<const engine::Object*(const engine::World&)> gates = {};
    // Whether the minimap shows now (the in-race interface is up); empty: always.
    std::function<bool(const engine::World&)> showMinimap = {};
    // What the world's device affords the 3D view; empty: everything at full resolution.
    std::function<RenderQuality(const engine::World&)> quality = {};
    // How the course of a layout root (the object carrying its path) is dressed; empty: the default.
    std::function<CourseStyle(const engine::Object& layout)> courseStyle = {};
};

// Where the view looks from, for one frame.
struct RaceCamera {
    glm::vec2 focus{0.0f};     // world x, z under the anchor
    glm::vec2 up{0.0f, 1.0f};  // world x, z direction drawn pointing up the screen (unit)
    glm::vec2 anchor{0.0f};    // reference pixels
    float scale = 1.0f;        // reference pixels per world unit

    // A world point in reference pixels.
    glm::vec2 toScreen(glm::vec3 world) const;
};

class RaceView {
public:
    static constexpr float kFollowScale = 30.0f;  // reference pixels per world unit behind the horse
    static constexpr float kOrbitScale = 42.0f;   // closer in while circling the winner
    static constexpr glm::vec2 kFollowAnchor{960.0f, 680.0f};  // below the middle: more course ahead
    // Right of the score card, which covers the middle of the screen during the win view.
    static constexpr glm::vec2 kOrbitAnchor{1640.0f, 600.0f};
    static constexpr engine::Rect kMinimapRect{1620, 290, 260, 260};

    explicit RaceView(RaceLook look = {}) : look_(std::move(look)) {}

    // Draws the race into the painter's box (UiPainter::useBox first). False, drawing nothing, when no
    // course layout is active (the menus).
    bool paint(const engine::World& world, UiPainter& painter);
    // Only the minimap, over a race drawn in 3D; false, drawing nothing, as paint().
    bool paintMinimapOnly(const engine::World& world, UiPainter& painter);

    // The view of this frame: orbiting, following, or looking at the course's start.
    RaceCamera camera(const engine::World& world) const;

private:
    // A mark on the course, in world space: a quad, or a triangle (its fourth corner repeats the third).
    struct Mark {
        glm::vec3 corners[4];
        engine::Color color;
    };
    // The layout's fixed geometry, gathered once per layout: it does not move during a race.
    struct Course {
        engine::Ref<const packages::CoursePath> path;
        std::vector<glm::vec3> points;              // the course path in world space
        std::vector<glm::vec3> left, right;         // the band's edges at each point
        std::vector<std::vector<glm::vec3>> rails;  // each side's posts, in order
        std::vector<Mark> marks;                    // the zones' marks, in drawing order
        std::vector<glm::vec3> finishes;            // where the finish lines cross the course path
        glm::vec2 min{0.0f}, max{0.0f};             // x, z bounds of the band, for the minimap
    };
    struct Horse {
        glm::vec3 position;
        glm::vec3 forward;
        engine::Color coat;
        std::string name;
        bool player;
    };

    const Course* course(const engine::World& world);
    void gather(const packages::CoursePath& path);
    void layMarks(const packages::CoursePath& path, const std::vector<CourseZone>& zones);
    std::vector<Horse> horses(const engine::World& world) const;
    void paintCourse(UiPainter& painter, const RaceCamera& cam) const;
    void paintGates(const engine::World& world, UiPainter& painter, const RaceCamera& cam) const;
    void paintHorse(UiPainter& painter, const RaceCamera& cam, const Horse& horse) const;
    void paintNames(UiPainter& painter, const RaceCamera& cam, const std::vector<Horse>& field) const;
    void paintMinimap(UiPainter& painter, const std::vector<Horse>& field) const;

    RaceLook look_;
    Course course_;
};

}  // namespace app
