#pragma once
// The race drawn in 3D from the models: the course of the active layout (see course_scene.hpp), the
// start gates with their swinging parts, every horse galloping as far as it has run, its shadow blob,
// the player's marker, the ghost of the level's best run seen through, under a sky with fog toward the
// horizon, seen from the scene's rendering camera (the camera brain's object, which the free-look camera
// or the win view's orbit camera moves). It reads the models and decides nothing; the names over the
// rivals are painted by the UI painter.
#include <SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/window/render3d/chunked_mesh.hpp"
#include "app/window/render3d/course_scene.hpp"
#include "app/window/render3d/frame_target.hpp"
#include "app/window/render3d/gl_context.hpp"
#include "app/window/render3d/gl_program.hpp"
#include "app/window/render3d/horse_model.hpp"
#include "app/window/render3d/mesh.hpp"
#include "app/window/view/race_view.hpp"
#include "app/window/view/ui_painter.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"

namespace app {

class RaceRenderer {
public:
    static constexpr float kFieldOfView = 42.0f;  // degrees, vertical: a landscape phone's view

    // nullptr, with why, when the shaders do not build.
    static std::unique_ptr<RaceRenderer> create(GlContext& gl, RaceLook look, std::string& why);
    ~RaceRenderer();

    // Fixes the quality from now on; until then each frame takes the race look's quality for its world.
    void setQuality(const RenderQuality& quality);
    const RenderQuality& quality() const { return quality_; }
    // A share of the quality's resolution the frame time affords (the frame governor's), 0.1..1.
    void setFrameTimeShare(float share);

    // Clears the whole frame and, while a course layout is active, draws the race into area (frame
    // pixels, top left origin). False when no layout is active.
    bool draw(const engine::World& world, const SDL_Rect& area);
    // Clears the whole frame and draws the course of `course`'s active layout with nothing on it, seen
    // from eye looking at target, into area, in the quality the device of `game` affords: the world
    // behind the menus' screens. False when no layout is active.
    bool drawCourseView(const engine::World& course, const engine::World& game, const SDL_Rect& area,
                        glm::vec3 eye, glm::vec3 target);
    // The rivals' names over their heads, in the painter's box: after draw().
    void paintLabels(UiPainter& painter) const;
    // Where paintLabels puts each name, in reference pixels, with the point over the horse it names.
    struct PlacedLabel {
        std::string name;
        engine::Rect rect;
        glm::vec3 over;  // world point over the horse's head
    };
    std::vector<PlacedLabel> placeLabels(UiPainter& painter) const;

    // A world point in reference pixels as the last frame saw it; z < 0 behind the camera.
    glm::vec3 toReference(glm::vec3 world) const;

    // Draws one horse alone at the origin, turned by turnDegrees and seen from `eye`, over a clear
    // background into the bound frame of that size (the menus' turntable; tests).
    void drawHorseAlone(const HorseLook& look, float phase, Gait gait, glm::vec3 eye, float turnDegrees,
                        glm::ivec2 frameSize);

private:
    explicit RaceRenderer(GlContext& gl, RaceLook look) : gl_(gl), look_(std::move(look)) {}
    struct Label {
        glm::vec3 at;
        std::string name;
    };
    void clearFrame(const SDL_Rect& area);
    // The course, and the race on it when `race` is given, from the eye with that view into area_; framing
    // moves the view's centre right, in clip space.
    // again: show the last picture of the low frame once more instead of drawing it.
    void drawView(const engine::World* race, glm::vec3 eye, const glm::mat4& view, float fieldOfView,
                  float framing, bool again = false);
    void blitLowFrame(glm::ivec2 lowSize, const SDL_Rect& target);
    int multisamples();  // the samples a pixel multisampling takes here: 4, fewer where GL has no 4, 0 none
    // Resolves samplesFrame_ into the same rectangle of the frame `into` (0: the window's).
    void resolveSamples(const SDL_Rect& rect, unsigned into);
    void useCourse(const packages::CoursePath& path);
    void beginLit(const glm::mat4& viewProjection, glm::vec3 eye, const CourseStyle& style);
    void drawMesh(const GpuMesh& mesh, bool lit = true);
    void drawSky(const glm::mat4& viewProjection, glm::vec3 eye);
    void addGates(const engine::World& world, MeshData& into) const;
    static void addDust(MeshData& into, glm::vec3 feet, glm::vec3 forward, float distance);
    void addHorses(const engine::World& world, glm::vec3 eye, MeshData& into, MeshData& blobs);
    void addGhosts(const engine::World& world, MeshData& into) const;  // the best runs' ghost horses
    void drawGhosts(const MeshData& ghosts);

    GlContext& gl_;
    RaceLook look_;
    void applyQuality(const RenderQuality& quality);
    void bindLowResolution(glm::ivec2 size);  // the smaller frame the race is drawn into, then blown up

    RenderQuality quality_;
    bool fixedQuality_ = false;
    float frameTimeShare_ = 1.0f;
    FrameTarget lowFrame_;
    FrameTarget samplesFrame_;  // the multisampled frame the view is drawn into first
    int multisamples_ = -1;     // not asked yet
    struct MenuShot {           // what the low frame last held of the menus' course
        bool valid = false;
        const packages::CoursePath* course = nullptr;
        float scenery = 0.0f, resolution = 0.0f;
        SDL_Rect area{};
        glm::vec3 eye{0.0f}, target{0.0f};
    } menuShot_;
    GlProgram lit_;
    struct SkyProgram {  // the sky's program and its uniforms
        GlProgram program;
        int inverse = -1, horizon = -1, zenith = -1, toSun = -1, sun = -1, hill = -1, hills = -1,
            corners = -1;
        bool build(bool withHills, std::string& why);
        // Fills the polygon with the sky.
        void draw(const std::vector<glm::vec2>& area, const glm::mat4& inverseViewProjection,
                  const CourseStyle& style) const;
    };
    SkyProgram sky_, skyAbove_;  // with the lines of hills, and for the sky above them
    ChunkedMesh course_;         // the course's ground and scenery, made once a layout
    GpuMesh gateFrame_;
    GpuMesh moving_, blobs_, ghosts_;  // the horses, gates and ghosts, made every frame
    engine::Ref<const packages::CoursePath> coursePath_;
    float courseScenery_ = -1.0f;
    bool winView_ = false;  // the orbit camera circles the player's horse: the winner's pose
    CourseStyle style_;
    glm::mat4 viewProjection_{1.0f};
    SDL_Rect area_{};
    std::vector<Label> labels_;
    int uModel_ = -1, uNormal_ = -1, uViewProjection_ = -1, uTint_ = -1, uLit_ = -1, uToSun_ = -1,
        uSunLight_ = -1, uSkyLight_ = -1, uEye_ = -1, uFogColour_ = -1, uFog_ = -1;
};

}  // namespace app
