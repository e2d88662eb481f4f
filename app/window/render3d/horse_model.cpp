#include "app/window/render3d/horse_model.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace app {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
const glm::vec3 kHoof{0.10f, 0.09f, 0.08f};
const glm::vec3 kWhite{0.93f, 0.92f, 0.88f};
const glm::vec3 kBreeches{0.95f, 0.95f, 0.93f};
const glm::vec3 kSkin{0.85f, 0.66f, 0.52f};
const glm::vec3 kSaddle{0.16f, 0.10f, 0.07f};

glm::mat4 at(glm::mat4 m, glm::vec3 p) {
    return glm::translate(m, p);
}
glm::mat4 pitch(glm::mat4 m, float degrees) {  // positive: the front goes up
    return glm::rotate(m, glm::radians(-degrees), glm::vec3(1, 0, 0));
}
glm::mat4 sized(glm::mat4 m, glm::vec3 s) {
    return glm::scale(m, s);
}

struct Builder {
    std::vector<HorsePart> parts;
    void add(const glm::mat4& m, glm::vec3 size, glm::vec3 colour, float taper = 1.0f) {
        parts.push_back({sized(m, size), taper, colour});
    }
};

// A leg from its hip or shoulder: the upper segment swung by `swing` degrees (positive: forward), the
// lower one folded by `fold` more at the knee or hock, and a hoof.
void leg(Builder& b, const glm::mat4& body, glm::vec3 root, float upper, float lower, float swing, float fold,
         glm::vec3 colour, glm::vec3 lowerColour) {
    glm::mat4 m = pitch(at(body, root), -swing);
    b.add(at(m, {0, -upper / 2, 0}), {0.2f, upper, 0.24f}, colour, 1.3f);
    m = pitch(at(m, {0, -upper, 0}), -fold);
    b.add(at(m, {0, -lower / 2, 0}), {0.12f, lower, 0.13f}, lowerColour);
    b.add(at(m, {0, -lower - 0.04f, 0.02f}), {0.15f, 0.09f, 0.18f}, kHoof);
}

}  // namespace

std::vector<HorsePart> horseFigure(const HorseLook& look, float phase, bool galloping) {
    Builder b;
    const float legUpper = look.champion ? 0.62f : 0.55f;
    const float legLower = look.champion ? 0.66f : 0.58f;
    const float bodyLength = look.champion ? 2.15f : 1.95f;
    const float bodyWidth = look.champion ? 0.58f : 0.7f;
    const float bodyHeight = look.champion ? 0.72f : 0.8f;
    const float hipHeight = legUpper + legLower + 0.1f;

    const float t = kTau * phase;
    const float bob = galloping ? 0.07f * std::sin(2 * t) : 0.0f;
    const float rock = galloping ? 3.5f * std::cos(t) : 0.0f;  // the body rocks once a stride
    glm::mat4 body = pitch(at(glm::mat4(1.0f), {0, hipHeight + bodyHeight * 0.35f + bob, 0}), rock);
    b.add(body, {bodyWidth, bodyHeight, bodyLength}, look.coat);
    b.add(at(body, {0, bodyHeight * 0.08f, bodyLength * 0.42f}), {bodyWidth * 1.02f, bodyHeight * 0.9f, 0.5f},
          look.coat);  // the chest, a little fuller

    // Legs: each swings at its own lead in the stride.
    const float sides[2] = {-1.0f, 1.0f};
    const glm::vec3 lowerColour = look.socks ? kWhite : look.coat;
    for (int k = 0; k < 2; ++k) {
        const float x = sides[k] * (bodyWidth * 0.5f - 0.1f);
        float swingF = 0, foldF = 0, swingH = 0, foldH = 0;
        if (galloping) {
            const float tf = kTau * (phase + kLegLead[2 + k]), th = kTau * (phase + kLegLead[k]);
            swingF = 32.0f * std::sin(tf);
            foldF = -60.0f * std::max(0.0f, std::cos(tf));  // folds back as it comes forward
            swingH = 28.0f * std::sin(th) - 6.0f;
            foldH = 40.0f * std::max(0.0f, std::cos(th));
        }
        const float rootY = -bodyHeight * 0.2f;
        leg(b, body, {x, rootY, bodyLength * 0.4f}, legUpper, legLower, swingF, foldF, look.coat,
            lowerColour);
        leg(b, body, {x, rootY, -bodyLength * 0.4f}, legUpper, legLower, swingH, foldH, look.coat,
            lowerColour);
    }

    // Neck up and forward from the chest, the head at its end pointing down and ahead.
    const float nod = galloping ? 6.0f * std::sin(t + 1.0f) : 0.0f;
    // The neck's length runs along its own up axis, leaning 50 degrees forward of upright.
    glm::mat4 neck = pitch(at(body, {0, bodyHeight * 0.25f, bodyLength * 0.45f}), -50.0f + nod);
    b.add(at(neck, {0, 0.45f, 0}), {0.34f, 0.95f, 0.42f}, look.coat, 0.75f);
    b.add(at(neck, {0, 0.45f, -0.22f}), {0.08f, 0.95f, 0.06f}, look.mane);
    glm::mat4 head = pitch(at(neck, {0, 0.9f, 0.02f}), -90.0f);
    b.add(at(head, {0, 0.3f, 0}), {0.26f, 0.68f, 0.3f}, look.coat, 0.7f);
    if (look.blaze) b.add(at(head, {0, 0.32f, -0.145f}), {0.08f, 0.6f, 0.02f}, kWhite);
    for (float side : sides)
        b.add(at(pitch(at(head, {side * 0.08f, -0.02f, -0.1f}), -20.0f), {0, -0.1f, 0}),
              {0.06f, 0.16f, 0.05f}, look.coat, 0.4f);

    // Tail from the croup, streaming back and swinging with the stride.
    const float flick = galloping ? 8.0f * std::sin(t) : 20.0f;  // standing, it hangs
    glm::mat4 tail = pitch(at(body, {0, bodyHeight * 0.3f, -bodyLength * 0.5f}), 180.0f - 35.0f + flick);
    b.add(at(tail, {0, 0.42f, 0}), {0.14f, 0.85f, 0.1f}, look.mane, 0.5f);

    // The jockey crouched over the withers, in the racer's silks.
    b.add(at(body, {0, bodyHeight * 0.5f + 0.02f, 0.15f}), {bodyWidth * 0.9f, 0.06f, 0.6f}, kSaddle);
    glm::mat4 seat = at(body, {0, bodyHeight * 0.5f + 0.15f, 0.1f});
    for (float side : sides) {
        b.add(at(pitch(at(seat, {side * (bodyWidth * 0.5f + 0.02f), 0, 0.1f}), 35.0f), {0, -0.05f, 0}),
              {0.13f, 0.34f, 0.16f}, kBreeches);
    }
    glm::mat4 torso = pitch(at(seat, {0, 0.05f, 0.15f}), -50.0f);
    b.add(at(torso, {0, 0.28f, 0}), {0.42f, 0.56f, 0.28f}, look.silks);
    for (float side : sides)
        b.add(at(pitch(at(torso, {side * 0.24f, 0.45f, 0.05f}), -60.0f), {0, 0.22f, 0}), {0.1f, 0.44f, 0.1f},
              look.silks);
    glm::mat4 headJ = at(torso, {0, 0.68f, 0.04f});
    b.add(headJ, {0.22f, 0.24f, 0.24f}, kSkin);
    b.add(at(headJ, {0, 0.1f, 0.02f}), {0.25f, 0.12f, 0.27f}, look.silks);
    return b.parts;
}

}  // namespace app
