/*
 * Draws the named shapes out of the painter's circles, rectangles and triangles, in one given
 * colour and shades made from it. drawPicture chooses the drawing by shape, and small helpers turn
 * fractions of a box into painter coordinates, so a drawing scales with its box. Icons that must
 * keep their proportions first take the centred square, while strips and scatters use the whole
 * box. Parts are painted back to front, so the order of calls inside a drawing matters. No state
 * is kept: the spinner moves only through the phase it is handed.
 */
#include "app/window/view/picture_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/window/view/style.hpp"
#include "app/window/view/ui_painter.hpp"

namespace app {
namespace {

using engine::Color;
using engine::Rect;

constexpr float kPi = std::numbers::pi_v<float>;

Color darker(Color c) {
    return mix(c, Color::black(), 0.45f);
}
Color lighter(Color c) {
    return mix(c, Color::white(), 0.45f);
}
// Scales the alpha instead of replacing it, so a fading picture keeps fading: 0.5 at 0.6 gives
// 0.3.
Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}

// A sub-box in fractions of the box.
Rect part(const Rect& b, float fx, float fy, float fw, float fh) {
    // Fractions are not clamped, so a part may reach outside its box.
    return {b.x + b.width * fx, b.y + b.height * fy, b.width * fw, b.height * fh};
}
// The largest square centred in the box: round pictures stay round in any box.
Rect square(const Rect& b) {
    // A box 300 by 100 gives a square of 100, set 100 in from the left.
    const float s = std::min(b.width, b.height);
    return {b.x + (b.width - s) / 2, b.y + (b.height - s) / 2, s, s};
}
glm::vec2 at(const Rect& b, float fx, float fy) {
    return {b.x + b.width * fx, b.y + b.height * fy};
}

// The centre is in fractions of each side but the radius in fractions of the shorter one, so it
// stays round in a wide box, and 0.5 at the centre just fits.
void circle(UiPainter& p, const Rect& b, float fx, float fy, float fr, Color c) {
    const float r = std::min(b.width, b.height) * fr;
    const glm::vec2 m = at(b, fx, fy);
    p.fillShape(Shape::Circle, {m.x - r, m.y - r, 2 * r, 2 * r}, c);
}

void star(UiPainter& p, const Rect& box, Color c) {
    const Rect s = square(box);
    // The centre sits a little low because the star's lower tips reach less far down than its top
    // tip reaches up; with 0.53 it spans about 0.05 to 0.92 of the square.
    const glm::vec2 m = at(s, 0.5f, 0.53f);
    const float outer = s.width * 0.48f, inner = outer * 0.45f;
    // Ten triangles fan round the centre, 36 degrees each, starting straight up.
    for (int i = 0; i < 10; ++i) {
        const float a0 = -kPi / 2 + kPi * static_cast<float>(i) / 5,
                    a1 = -kPi / 2 + kPi * static_cast<float>(i + 1) / 5;
        // Even triangles run from a tip to a notch and odd ones from a notch to the next tip, so
        // neighbours share a corner; the odd ones are darker, which makes the star look folded.
        const float r0 = i % 2 ? inner : outer, r1 = i % 2 ? outer : inner;
        p.fillTriangle(m, m + glm::vec2(std::cos(a0), std::sin(a0)) * r0,
                       m + glm::vec2(std::cos(a1), std::sin(a1)) * r1, i % 2 ? darker(c) : c);
    }
}

void lock(UiPainter& p, const Rect& box, Color c, bool open) {
    const Rect b = square(box);
    const Rect body = part(b, 0.18f, 0.45f, 0.64f, 0.5f);
    // The shackle: two posts and a bar, the right post lifted out when open.
    const float lift = open ? -0.12f : 0.0f;
    p.fillRect(part(b, 0.26f, 0.12f + lift, 0.1f, 0.36f), darker(c));
    p.fillRect(part(b, 0.64f, 0.12f + (open ? -0.12f : 0.0f), 0.1f, open ? 0.2f : 0.36f), darker(c));
    p.fillRect(part(b, 0.26f, 0.08f + lift, 0.48f, 0.1f), darker(c));
    // Painted after the shackle to hide the feet of the closed posts, which reach down to 0.48
    // while the body starts at 0.45.
    p.fillRoundedRect(body, body.height * 0.2f, c);
    circle(p, b, 0.5f, 0.66f, 0.07f, darker(c));
    p.fillRect(part(b, 0.47f, 0.68f, 0.06f, 0.16f), darker(c));
}

void arrow(UiPainter& p, const Rect& box, Color c, bool left) {
    const Rect b = square(box);
    // The left and right arrows are mirror images, so a change to one number needs its partner
    // changed too: 0.15 goes with 0.85, 0.6 with 0.4.
    const float tip = left ? 0.15f : 0.85f, back = left ? 0.6f : 0.4f;
    p.fillTriangle(at(b, tip, 0.5f), at(b, back, 0.15f), at(b, back, 0.85f), c);
    // The shaft runs 0.05 into the head either way, leaving no seam: pointing right it ends at
    // 0.45, and the head's back is at 0.4.
    const float x0 = left ? 0.55f : 0.2f;
    p.fillRect(part(b, x0, 0.38f, 0.25f, 0.24f), c);
}

void coin(UiPainter& p, const Rect& box, Color c) {
    const Rect b = square(box);
    // Each disc covers the middle of the one before, so what shows is a dark rim, the face, a
    // light ring from 0.28 to 0.22, and the face again.
    circle(p, b, 0.5f, 0.5f, 0.48f, darker(c));
    circle(p, b, 0.5f, 0.5f, 0.42f, c);
    circle(p, b, 0.5f, 0.5f, 0.28f, lighter(c));
    circle(p, b, 0.5f, 0.5f, 0.22f, c);
}

void trophy(UiPainter& p, const Rect& box, Color c) {
    const Rect b = square(box);
    // The handles go first so that the cup covers their inner sides.
    circle(p, b, 0.22f, 0.32f, 0.13f, darker(c));  // handles
    circle(p, b, 0.78f, 0.32f, 0.13f, darker(c));
    p.fillQuad(at(b, 0.2f, 0.12f), at(b, 0.8f, 0.12f), at(b, 0.62f, 0.56f), at(b, 0.38f, 0.56f), c);
    p.fillRect(part(b, 0.45f, 0.55f, 0.1f, 0.2f), darker(c));
    p.fillRoundedRect(part(b, 0.28f, 0.75f, 0.44f, 0.14f), b.height * 0.03f, c);
}

// Eight dots round a ring, the brightest one a step further on in each frame.
void spinner(UiPainter& p, const Rect& box, Color c, int phase) {
    const Rect b = square(box);
    for (int i = 0; i < 8; ++i) {
        // Dot 0 is at the top, and the rest follow clockwise, since y grows downward.
        const float a = 2 * kPi * static_cast<float>(i) / 8 - kPi / 2;
        // The lead moves three dots per phase: dots 0, 3 and 6 for phases 0, 1 and 2. The
        // remainder is taken twice because % keeps the sign: at phase 0, dot 1 gives -1, then 7,
        // the faintest at 0.23 of the alpha.
        const int age = ((phase * 3 - i) % 8 + 8) % 8;  // 0: the leading dot
        circle(p, b, 0.5f + 0.36f * std::cos(a), 0.5f + 0.36f * std::sin(a), 0.09f,
               withAlpha(c, 1.0f - 0.11f * static_cast<float>(age)));
    }
}

void light(UiPainter& p, const Rect& box, Color c) {
    const Rect b = square(box);
    circle(p, b, 0.5f, 0.5f, 0.5f, style::kInk);
    circle(p, b, 0.5f, 0.5f, 0.4f, c);
    // The highlight lies up and left of the centre, so the lamp looks round.
    circle(p, b, 0.4f, 0.38f, 0.12f, lighter(c));
}

void confetti(UiPainter& p, const Rect& b, Color c) {
    // A fixed scatter, so that every frame draws the same picture.
    const Color colours[] = {c, {0.9f, 0.3f, 0.3f, c.a}, {0.3f, 0.6f, 0.95f, c.a}, {0.4f, 0.85f, 0.4f, c.a}};
    for (int i = 0; i < 28; ++i) {
        // Keeping only the fraction scatters the pieces: i = 0 gives 0.411 and i = 1 turns 1.37
        // into 0.37.
        const float fx = std::fmod(0.137f * static_cast<float>(i * 7 + 3), 1.0f);
        const float fy = std::fmod(0.291f * static_cast<float>(i * 5 + 1), 1.0f);
        // The factors 0.96 and 0.9 leave room for the piece's own size, so none passes 0.98 of the
        // box.
        p.fillRect(part(b, fx * 0.96f, fy * 0.9f, 0.02f, 0.08f), colours[i % 4]);
    }
}

// The progress strip: a rounded track with the start's post at the left and a chequered finish.
void track(UiPainter& p, const Rect& b, Color c) {
    // The strip's alpha follows the image's, so both fade together.
    p.fillRoundedRect(part(b, 0, 0.3f, 1, 0.4f), b.height * 0.2f, withAlpha(style::kInk, 0.6f * c.a));
    p.fillRect(part(b, 0.0f, 0.1f, 0.008f, 0.8f), c);
    // Two columns of four squares fill the last 2.5% of the width, as tall as the start's post.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            p.fillRect(part(b, 0.975f + 0.0125f * static_cast<float>(col),
                            0.1f + 0.2f * static_cast<float>(row), 0.0125f, 0.2f),
                       (row + col) % 2 ? style::kInk : c);
}

void clouds(UiPainter& p, const Rect& b, Color c) {
    // The puffs' radii follow the shorter side but their spacing the width, so they part once the
    // box is wider than about 3.3 times its height.
    for (const glm::vec3 puff :
         {glm::vec3(0.3f, 0.6f, 0.3f), glm::vec3(0.5f, 0.45f, 0.38f), glm::vec3(0.7f, 0.6f, 0.3f)})
        circle(p, b, puff.x, puff.y, puff.z, c);
}

void birds(UiPainter& p, const Rect& b, Color c) {
    // Each point is a bird's body, where two mirrored wings meet.
    for (const glm::vec2 bird : {glm::vec2(0.25f, 0.5f), glm::vec2(0.55f, 0.3f), glm::vec2(0.75f, 0.6f)}) {
        p.fillTriangle(at(b, bird.x - 0.12f, bird.y - 0.15f), at(b, bird.x, bird.y),
                       at(b, bird.x - 0.02f, bird.y + 0.08f), c);
        p.fillTriangle(at(b, bird.x + 0.12f, bird.y - 0.15f), at(b, bird.x, bird.y),
                       at(b, bird.x + 0.02f, bird.y + 0.08f), c);
    }
}

void flags(UiPainter& p, const Rect& b, Color c) {
    for (const float fx : {0.2f, 0.55f}) {
        p.fillRect(part(b, fx, 0.1f, 0.03f, 0.85f), c);
        // The pennant starts at the pole's right edge; the first one ends at 0.5, short of the
        // second pole at 0.55.
        p.fillTriangle(at(b, fx + 0.03f, 0.1f), at(b, fx + 0.3f, 0.25f), at(b, fx + 0.03f, 0.4f), c);
    }
}

}  // namespace

// Relies on the order of Shape: an entry placed before Horse does not count as a drawing.
bool isDrawing(Shape shape) {
    return static_cast<int>(shape) >= static_cast<int>(Shape::Horse);
}

// The colour must come with the tint already applied, as picture.tint is not read here.
void drawPicture(UiPainter& p, const Picture& picture, const Rect& box, Color c) {
    switch (picture.shape) {
        case Shape::Rounded:
            p.fillRoundedRect(box, style::cornerRadius(box), c);
            return;
        case Shape::Dot:
            circle(p, box, 0.5f, 0.5f, 0.5f, darker(c));
            circle(p, box, 0.5f, 0.5f, 0.42f, c);
            return;
        case Shape::Ring:
            circle(p, box, 0.5f, 0.5f, 0.5f, c);
            // The middle is half-clear ink laid over the full disc, not a hole, so the disc's
            // colour shows through it.
            circle(p, box, 0.5f, 0.5f, 0.4f, withAlpha(style::kInk, 0.5f));
            return;
        case Shape::Light:
            light(p, box, c);
            return;
        case Shape::StarIcon:
            star(p, box, c);
            return;
        case Shape::Coin:
            coin(p, box, c);
            return;
        case Shape::Trophy:
            trophy(p, box, c);
            return;
        case Shape::Lock:
        case Shape::OpenLock:
            lock(p, box, c, picture.shape == Shape::OpenLock);
            return;
        case Shape::ArrowLeft:
        case Shape::ArrowRight:
            arrow(p, box, c, picture.shape == Shape::ArrowLeft);
            return;
        case Shape::Spinner:
            spinner(p, box, c, picture.phase);
            return;
        case Shape::Confetti:
            confetti(p, box, c);
            return;
        case Shape::Track:
            track(p, box, c);
            return;
        case Shape::Clouds:
            clouds(p, box, c);
            return;
        case Shape::Birds:
            birds(p, box, c);
            return;
        case Shape::Flags:
            flags(p, box, c);
            return;
        // Panel, the symbols and Horse come here, as would a new shape without a case of its own.
        default:
            p.fillShape(picture.shape, box, c);
            return;
    }
}

}  // namespace app
