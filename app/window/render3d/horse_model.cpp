#include "app/window/render3d/horse_model.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace app {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
const glm::vec3 kHoof{0.10f, 0.09f, 0.08f};
const glm::vec3 kWhite{0.93f, 0.92f, 0.88f};
const glm::vec3 kEyeColour{0.05f, 0.04f, 0.04f};
const glm::vec3 kBreeches{0.95f, 0.95f, 0.93f};
const glm::vec3 kBoots{0.08f, 0.07f, 0.07f};
const glm::vec3 kSkin{0.85f, 0.66f, 0.52f};
const glm::vec3 kSaddle{0.16f, 0.10f, 0.07f};

glm::mat4 at(glm::mat4 m, glm::vec3 p) {
    return glm::translate(m, p);
}
glm::mat4 pitch(glm::mat4 m, float degrees) {  // positive: the front goes up, an upright part leans back
    return glm::rotate(m, glm::radians(-degrees), glm::vec3(1, 0, 0));
}
glm::mat4 alongZ(glm::mat4 m) {  // a part's own y axis turned to run ahead
    return pitch(m, -90.0f);
}

struct Builder {
    std::vector<HorsePart> parts;
    void box(const glm::mat4& m, glm::vec3 size, glm::vec3 colour, float taper = 1.0f) {
        parts.push_back({glm::scale(m, size), taper, colour, false});
    }
    void round(const glm::mat4& m, glm::vec3 size, glm::vec3 colour, float taper = 1.0f) {
        parts.push_back({glm::scale(m, size), taper, colour, true});
    }
};

// A leg from its hip or shoulder: the upper segment swung by `swing` degrees (positive: forward), the
// lower one folded by `fold` more at the knee or hock, and a hoof.
void leg(Builder& b, const glm::mat4& body, glm::vec3 root, float upper, float lower, float swing, float fold,
         float girth, glm::vec3 colour, glm::vec3 lowerColour) {
    glm::mat4 m = pitch(at(body, root), -swing);
    b.round(at(m, {0, -upper / 2, 0}), {0.17f * girth, upper + 0.1f, 0.22f * girth}, colour, 1.5f);
    m = pitch(at(m, {0, -upper, 0}), -fold);
    b.round(at(m, {0, -lower / 2, 0}), {0.12f, lower + 0.06f, 0.13f}, lowerColour);
    b.box(at(m, {0, -lower - 0.04f, 0.02f}), {0.15f, 0.09f, 0.18f}, kHoof, 0.85f);
}

// The mane's tufts along the back of the neck and the tail's three pieces: galloping, they stream
// back and ripple a little behind the stride; standing, they hang.
void hair(Builder& b, const glm::mat4& neck, const glm::mat4& body, float bodyHeight, float bodyLength,
          float t, bool galloping, glm::vec3 colour) {
    for (int k = 0; k < 7; ++k) {
        const float along = static_cast<float>(k);
        const float lean = galloping ? 132.0f + 14.0f * std::sin(2 * t - along * 0.8f) : 155.0f;
        const glm::mat4 tuft = pitch(at(neck, {0, 0.18f + along * 0.13f, -0.19f}), lean);
        b.box(at(tuft, {0, 0.13f, 0}), {0.06f, 0.3f, 0.09f}, colour, 0.4f);
    }
    glm::mat4 tail = pitch(at(body, {0, bodyHeight * 0.32f, -bodyLength * 0.5f}),
                           galloping ? 118.0f + 8.0f * std::sin(t) : 160.0f);
    const float lengths[3] = {0.36f, 0.36f, 0.34f}, widths[3] = {0.15f, 0.2f, 0.17f};
    for (int k = 0; k < 3; ++k) {
        b.round(at(tail, {0, lengths[k] / 2, 0}), {widths[k], lengths[k] + 0.08f, widths[k] * 0.7f}, colour,
                k == 2 ? 0.3f : 0.9f);
        const float ripple = galloping ? 12.0f * std::sin(t - 0.9f * static_cast<float>(k + 1)) : 0.0f;
        tail = pitch(at(tail, {0, lengths[k], 0}), (galloping ? 6.0f : 10.0f) + ripple);
    }
}

// The jockey crouched over the withers, in the racer's silks with a hoop of the trim, a cap with a peak.
// Celebrating (triumph up to 1) the jockey sits up and raises the right hand high with the whip, waving
// it at `wave` (0..1 of a stride).
void jockey(Builder& b, const glm::mat4& body, float bodyWidth, float bodyHeight, const HorseLook& look,
            float triumph, float wave) {
    const float sides[2] = {-1.0f, 1.0f};
    b.box(at(body, {0, bodyHeight * 0.5f - 0.01f, 0.12f}), {bodyWidth * 0.94f, 0.05f, 0.72f}, look.trim);
    b.box(at(body, {0, bodyHeight * 0.5f + 0.03f, 0.15f}), {bodyWidth * 0.8f, 0.06f, 0.55f}, kSaddle);
    const glm::mat4 seat = at(body, {0, bodyHeight * 0.5f + 0.15f, 0.1f});
    for (float side : sides) {
        glm::mat4 thigh = pitch(at(seat, {side * (bodyWidth * 0.5f + 0.02f), 0, 0.1f}), 35.0f);
        b.round(at(thigh, {0, -0.12f, 0}), {0.14f, 0.34f, 0.17f}, kBreeches);
        const glm::mat4 shin = pitch(at(thigh, {0, -0.27f, 0}), -70.0f);
        b.round(at(shin, {0, -0.14f, 0}), {0.11f, 0.3f, 0.13f}, kBoots);
    }
    const float sitUp = 36.0f * triumph;
    const glm::mat4 torso = pitch(at(seat, {0, 0.05f, 0.15f}), -50.0f + sitUp);
    b.round(at(torso, {0, 0.28f, 0}), {0.42f, 0.6f, 0.3f}, look.silks, 0.85f);
    b.round(at(torso, {0, 0.3f, 0}), {0.44f, 0.12f, 0.32f}, look.trim);
    for (float side : sides) {
        const glm::mat4 shoulder = at(torso, {side * 0.24f, 0.45f, 0.05f});
        if (side > 0 && triumph > 0) {
            // From the reins up over the shoulder, a little out to the side, the whip in the fist.
            const float raise = triumph * (78.0f + 12.0f * std::sin(kTau * wave));
            glm::mat4 arm = glm::rotate(pitch(shoulder, -60.0f + raise), glm::radians(-25.0f * triumph),
                                        glm::vec3(0, 0, 1));
            b.round(at(arm, {0, 0.22f, 0}), {0.11f, 0.46f, 0.12f}, look.silks, 0.8f);
            const glm::mat4 fist = at(arm, {0, 0.48f, 0});
            b.round(fist, {0.1f, 0.1f, 0.1f}, kSkin);
            b.box(at(pitch(fist, 30.0f), {0, 0.3f, 0}), {0.03f, 0.6f, 0.03f}, kBoots, 0.5f);
            continue;
        }
        b.round(at(pitch(shoulder, -60.0f), {0, 0.22f, 0}), {0.11f, 0.46f, 0.12f}, look.silks, 0.8f);
    }
    const glm::mat4 head = pitch(at(torso, {0, 0.68f, 0.06f}), 40.0f - sitUp);  // held up, looking ahead
    b.round(head, {0.21f, 0.25f, 0.23f}, kSkin);
    b.round(at(head, {0, 0.08f, -0.02f}), {0.25f, 0.17f, 0.27f}, look.silks);
    b.box(at(head, {0, 0.04f, 0.14f}), {0.19f, 0.025f, 0.12f}, look.trim);
}

}  // namespace

std::vector<HorsePart> horseFigure(const HorseLook& look, float phase, Gait gait, float triumph) {
    Builder b;
    const bool galloping = gait == Gait::Gallop, walking = gait == Gait::Walk;
    const float legUpper = look.champion ? 0.62f : 0.55f;
    const float legLower = look.champion ? 0.66f : 0.58f;
    const float bodyLength = look.champion ? 2.15f : 1.95f;
    const float bodyWidth = (look.champion ? 0.6f : 0.7f) * look.bulk;
    const float bodyHeight = (look.champion ? 0.74f : 0.8f) * (0.5f + 0.5f * look.bulk);
    const float hipHeight = legUpper + legLower + 0.1f;

    const float t = kTau * phase;
    const float bob = galloping ? 0.07f * std::sin(2 * t) : 0.0f;
    const float rock = galloping ? 3.5f * std::cos(t) : 0.0f;  // the body rocks once a stride
    const glm::mat4 body = pitch(at(glm::mat4(1.0f), {0, hipHeight + bodyHeight * 0.35f + bob, 0}), rock);
    // The barrel, and fuller ends over it: the chest ahead, the quarters behind and a little higher.
    b.round(alongZ(body), {bodyWidth, bodyLength, bodyHeight * 0.9f}, look.coat);
    b.round(alongZ(at(body, {0, -0.02f, bodyLength * 0.33f})),
            {bodyWidth * 1.02f, bodyLength * 0.42f, bodyHeight}, look.coat);
    b.round(alongZ(at(body, {0, bodyHeight * 0.05f, -bodyLength * 0.32f})),
            {bodyWidth * 1.06f, bodyLength * 0.44f, bodyHeight}, look.coat);

    // Legs: each swings at its own lead in the stride; at the walk each foot in turn, a quarter of the
    // stride apart.
    const float sides[2] = {-1.0f, 1.0f};
    constexpr float kWalkLead[4] = {0.0f, 0.5f, 0.25f, 0.75f};
    const float* lead = walking ? kWalkLead : kLegLead;
    const glm::vec3 frontLower = look.socks >= 4 ? kWhite : look.legs;
    const glm::vec3 hindLower = look.socks >= 2 ? kWhite : look.legs;
    for (int k = 0; k < 2; ++k) {
        const float x = sides[k] * (bodyWidth * 0.5f - 0.1f);
        float swingF = 0, foldF = 0, swingH = 0, foldH = 0;
        if (galloping || walking) {
            const float reach = walking ? 0.5f : 1.0f;
            const float tf = kTau * (phase + lead[2 + k]), th = kTau * (phase + lead[k]);
            swingF = 32.0f * reach * std::sin(tf);
            foldF = -60.0f * reach * std::max(0.0f, std::cos(tf));  // folds back as it comes forward
            swingH = 28.0f * reach * std::sin(th) - 6.0f;
            foldH = 40.0f * reach * std::max(0.0f, std::cos(th));
        }
        const float rootY = -bodyHeight * 0.2f;
        leg(b, body, {x, rootY, bodyLength * 0.4f}, legUpper, legLower, swingF, foldF, look.bulk, look.coat,
            frontLower);
        leg(b, body, {x, rootY, -bodyLength * 0.4f}, legUpper, legLower, swingH, foldH, look.bulk, look.coat,
            hindLower);
    }

    // Neck up and forward from the chest, leaning 50 degrees forward of upright; the head at its end
    // pointing down and ahead, its face toward its own -z.
    // The winner's head comes up, and tosses twice a stride.
    const float nod = galloping ? 6.0f * std::sin(t + 1.0f) : walking ? 5.0f * std::sin(2 * t) : 0.0f;
    const float proud = triumph * (20.0f + 8.0f * std::sin(2 * t + 0.5f));
    const glm::mat4 neck = pitch(at(body, {0, bodyHeight * 0.25f, bodyLength * 0.45f}), -50.0f + nod + proud);
    b.round(at(neck, {0, 0.45f, 0}), {0.34f * look.bulk, 1.05f, 0.5f * look.bulk}, look.coat, 0.62f);
    const glm::mat4 head = pitch(at(neck, {0, 0.92f, 0.02f}), -95.0f);
    b.round(at(head, {0, 0.27f, 0}), {0.26f, 0.64f, 0.32f}, look.coat, 0.72f);
    b.round(at(head, {0, 0.56f, 0.01f}), {0.2f, 0.2f, 0.25f}, look.coat);
    if (look.face == FaceMarking::Blaze)
        b.box(at(head, {0, 0.33f, -0.15f}), {0.07f, 0.5f, 0.02f}, kWhite, 0.7f);
    if (look.face == FaceMarking::Star)
        b.box(at(head, {0, 0.12f, -0.155f}), {0.1f, 0.1f, 0.02f}, kWhite, 0.5f);
    for (float side : sides) {
        b.box(at(pitch(at(head, {side * 0.08f, -0.02f, -0.1f}), -20.0f), {0, -0.1f, 0}),
              {0.06f, 0.16f, 0.05f}, look.coat, 0.4f);
        b.box(at(head, {side * 0.125f, 0.1f, -0.06f}), {0.02f, 0.06f, 0.07f}, kEyeColour);
    }
    hair(b, neck, body, bodyHeight, bodyLength, t, galloping, look.mane);
    jockey(b, body, bodyWidth, bodyHeight, look, triumph, phase);
    return b.parts;
}

}  // namespace app
