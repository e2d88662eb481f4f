/*
 * Paints the interface's elements through SDL, turning reference coordinates into window pixels by
 * the box that useBox() set. paint() gathers the objects with a shown element, sorts them by
 * canvas order, skips those below a covering canvas and paints the rest one by one, handing each
 * to the decoration if there is one. Drawing methods such as fillRect() and drawText() set the
 * clip, draw and take the clip off again. Underneath, fill(), geometry(), copy() and outline()
 * make the SDL calls and report the touched pixels through drawnOn().
 */
#include "app/window/view/ui_painter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "app/window/view/control_geometry.hpp"
#include "app/window/view/picture_drawing.hpp"
#include "app/window/view/style.hpp"

namespace app {
namespace {

using engine::Color;

// Clamped before the cast, so a channel above 1 stays at 255 instead of wrapping round; 0.5 gives
// 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color sdl(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// A control that accepts no input, and what belongs to it, is drawn darker and greyer.
Color dimmed(Color c, bool dim) {
    if (!dim) return c;
    // The colour moves 60 percent of the way to its average and is then halved: pure red (1, 0, 0)
    // has a grey of 0.333 and becomes (0.3, 0.1, 0.1). Alpha stays, so a see-through element is as
    // see-through as before.
    const float grey = (c.r + c.g + c.b) / 3.0f;
    return {(c.r * 0.4f + grey * 0.6f) * 0.5f, (c.g * 0.4f + grey * 0.6f) * 0.5f,
            (c.b * 0.4f + grey * 0.6f) * 0.5f, c.a};
}

using style::kFill;
using style::kKnob;
using style::kPanel;
using style::kPanelPressed;
using style::kTrack;

// Whether a control on this object or one above it, up to its canvas, is shown but accepts no input:
// a locked button's picture and label look locked with it.
bool underLockedControl(const engine::Object& object) {
    for (const engine::Object* o = &object; o; o = o->parent()) {
        for (const auto* c : o->getComponents<engine::Control>())
            if (c->shown() && !c->interactable) return true;
        // The canvas's own object is still checked before the walk stops, but a locked control
        // above a nested canvas does not dim what is inside it.
        if (o->getComponent<engine::Canvas>()) break;
    }
    return false;
}

}  // namespace

UiPainter::UiPainter(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), texts_(renderer, std::move(fontFile)) {}

void UiPainter::reportTo(PaintedTiles* tiles) {
    // A null pointer ends the reporting.
    painted_ = tiles;
    if (painted_) painted_->follow();
}

void UiPainter::useBox(const Letterbox& box) {
    box_ = box;
    // The far edges are rounded and the near ones subtracted, instead of rounding the size, so the
    // area ends on the pixel where the box ends: x = 10.4 with a width of 100.4 runs from 10 to
    // 111, a width of 101.
    const int x0 = static_cast<int>(std::lround(box.x)), y0 = static_cast<int>(std::lround(box.y));
    area_ = {x0, y0, static_cast<int>(std::lround(box.x + box.width)) - x0,
             static_cast<int>(std::lround(box.y + box.height)) - y0};
}

void UiPainter::fillRect(const engine::Rect& r, engine::Color color) {
    // False means that nothing would show. Otherwise the clip is now the box, or the part of it
    // within limit_ while paintImage() has that set.
    if (!clipTo(nullptr)) return;
    fill(toPixels(r), sdl(color));
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void UiPainter::drawTexture(SDL_Texture* texture, const engine::Rect& r) {
    if (!clipTo(nullptr)) return;
    copy(texture, toPixels(r));
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void UiPainter::outlineRect(const engine::Rect& r, engine::Color color) {
    if (!clipTo(nullptr)) return;
    outline(toPixels(r), sdl(color));
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void UiPainter::drawText(const std::string& text, const engine::Rect& r, float fontSize,
                         engine::Color color) {
    const SDL_Rect at = toPixels(r);
    const int size = static_cast<int>(std::lround(fontSize * box_.scale));
    // The wrap width is in window pixels and part of the cache key, so a text is rendered anew
    // when the window's scale changes its size or its rectangle.
    const auto rendered = texts_.get(text, size, sdl(color), std::max(at.w, 0));
    if (!rendered.texture || !clipTo(nullptr)) return;
    // Centred both ways. A text larger than its rectangle sticks out evenly: 50 pixels of text in
    // a height of 30 start 10 pixels above it.
    const SDL_Rect dst{at.x + (at.w - rendered.width) / 2, at.y + (at.h - rendered.height) / 2,
                       rendered.width, rendered.height};
    copy(rendered.texture, dst);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

glm::vec2 UiPainter::textSize(const std::string& text, float fontSize) {
    // Rounded just as in drawText(), so the measured size belongs to the font size that is drawn.
    const int size = static_cast<int>(std::lround(fontSize * box_.scale));
    const auto rendered =
        box_.scale > 0 ? texts_.get(text, size, {255, 255, 255, 255}, 0) : TextCache::Rendered{};
    // Without a texture the size is estimated from the number of bytes: ten bytes at font size 20
    // give 110 by 24. A letter of several UTF-8 bytes counts once for each of them.
    if (!rendered.texture) return {0.55f * fontSize * static_cast<float>(text.size()), 1.2f * fontSize};
    return {static_cast<float>(rendered.width) / box_.scale,
            static_cast<float>(rendered.height) / box_.scale};
}

void UiPainter::fillTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, engine::Color color) {
    if (!clipTo(nullptr)) return;
    const SDL_Color col = sdl(color);
    // The corners are not rounded to whole pixels as in toPixels(), so slanted and slowly moving
    // shapes are not snapped to the pixel grid here.
    auto vertex = [&](glm::vec2 p) {
        const glm::vec2 w = toWindow(box_, p);
        return SDL_Vertex{{w.x, w.y}, col, {0, 0}};
    };
    const SDL_Vertex v[3] = {vertex(a), vertex(b), vertex(c)};
    geometry(v, 3);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Two calls, one a triangle: see paintShape.
void UiPainter::fillQuad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, engine::Color color) {
    // Both triangles share the diagonal from a to c, so the corners must be given in order round
    // the quad.
    fillTriangle(a, b, c, color);
    fillTriangle(a, c, d, color);
}

void UiPainter::fillShape(Shape shape, const engine::Rect& r, engine::Color color) {
    if (!clipTo(nullptr)) return;
    const SDL_Rect at = toPixels(r);
    // A panel is a plain rectangle and is filled here, since paintShape() draws nothing for it.
    if (shape == Shape::Panel)
        fill(at, sdl(color));
    else
        paintShape(shape, at, sdl(color));
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void UiPainter::fillRoundedRect(const engine::Rect& r, float radius, engine::Color color) {
    // Half the shorter side is the limit, so the arcs of neighbouring corners meet at most and do
    // not cross.
    const float k = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    if (k < 1.0f) return fillRect(r, color);
    constexpr int kSteps = 6;
    // The order has to match the angles below. As y grows downwards, corner 0 sweeps from right to
    // down and is the bottom right one; bottom left, top left and top right follow.
    const glm::vec2 centres[] = {{r.x + r.width - k, r.y + r.height - k},
                                 {r.x + k, r.y + r.height - k},
                                 {r.x + k, r.y + k},
                                 {r.x + r.width - k, r.y + k}};
    std::vector<glm::vec2> outline;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kSteps; ++i) {
            // Each corner takes a quarter turn in six steps, which is seven points, so the outline
            // has 28 points. They go once round the shape in order, as fillConvex() needs.
            const float a = std::numbers::pi_v<float> / 2 *
                            (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(kSteps));
            outline.push_back(centres[corner] + k * glm::vec2(std::cos(a), std::sin(a)));
        }
    if (!clipTo(nullptr)) return;
    std::vector<SDL_FPoint> points;
    for (const glm::vec2 p : outline) {
        const glm::vec2 w = toWindow(box_, p);
        points.push_back({w.x, w.y});
    }
    fillConvex(points, sdl(color));
    SDL_RenderSetClipRect(renderer_, nullptr);
}

namespace {

// True if a shown image with full alpha spans the whole reference screen and its canvas is enabled
// and marked as covering. own stays null when no image qualifies.
bool coversWhole(const engine::Object& object) {
    const engine::Canvas* own = nullptr;
    for (const auto* image : object.getComponents<engine::Image>()) {
        const engine::Rect& r = image->rect;
        if (!image->shown() || image->color.a < 1.0f || r.x > 0 || r.y > 0 ||
            r.x + r.width < engine::kReferenceWidth || r.y + r.height < engine::kReferenceHeight)
            continue;
        own = image->canvas();
    }
    return own && own->coversBelow && own->isActiveAndEnabled();
}

}  // namespace

void UiPainter::paint(const engine::World& world, const Letterbox& box, const engine::Control* pressed) {
    useBox(box);
    pressed_ = pressed;

    // Objects with a shown element, each at its canvas's sort order; a stable sort keeps scene order.
    struct Item {
        int order;
        const engine::Object* object;
    };
    std::vector<Item> items;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            const auto* e = dynamic_cast<const engine::Element*>(c.get());
            if (e && e->shown()) {
                // One item an object is enough, as paintObject() goes through all its elements;
                // the order is that of the first shown element's canvas.
                items.push_back({e->canvas()->sortOrder, o.get()});
                break;
            }
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    // What a shown screen covers whole (an opaque picture over the whole screen on a covering canvas)
    // is not painted: it would not be seen, and a backdrop that a view tints lighter still hides it.
    int floor = std::numeric_limits<int>::min();
    // The items are in ascending order here, so the last covering one leaves the highest order in
    // floor. With covers at 10 and 30, orders below 30 are skipped, while other objects at 30 are
    // still painted, even those that come before the cover.
    for (const Item& item : items)
        if (coversWhole(*item.object)) floor = item.order;

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Item& item : items) {
        if (item.order < floor) continue;
        paintObject(*item.object, underLockedControl(*item.object));
        // Called right after its object, so what it draws lies above that object and below those
        // painted later.
        if (decoration_) decoration_(*item.object, *this);
    }
    // Methods such as paintSlider() and paintImage() leave their clip set; it is taken off here
    // once for all of them.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Within an object: its picture, then its controls, then its text on top, whatever order they were added in.
void UiPainter::paintObject(const engine::Object& object, bool dim) {
    // Only a shown image counts, so a button whose image is hidden is painted as a panel.
    bool hasPicture = false;
    for (const auto* image : object.getComponents<engine::Image>())
        if (image->shown()) {
            paintImage(*image, dim);
            hasPicture = true;
        }
    for (const auto* slider : object.getComponents<engine::Slider>())
        if (slider->shown()) paintSlider(*slider, dim);
    for (const auto* bar : object.getComponents<engine::ScrollBar>())
        if (bar->shown()) paintScrollBar(*bar, dim);
    for (const auto* button : object.getComponents<engine::Button>())
        if (button->shown()) paintButton(*button, hasPicture, dim);
    for (const auto* text : object.getComponents<engine::Text>())
        if (text->shown()) paintText(*text, dim);
}

void UiPainter::paintImage(const engine::Image& image, bool dim) {
    const SDL_Rect r = toPixels(image.rect);
    // The fill shows the left part of the picture; the picture itself keeps its full size.
    SDL_Rect shown = r;
    // A fillAmount of 0.25 shows the left 50 pixels of a picture 200 wide. The clip does the
    // cutting, so the picture is neither squeezed nor moved.
    shown.w =
        static_cast<int>(std::lround(static_cast<float>(r.w) * std::clamp(image.fillAmount, 0.0f, 1.0f)));
    if (shown.w <= 0 || r.h <= 0) return;
    if (!clipTo(&shown)) return;
    const Picture picture = pictures_.find(image.picture);
    // The two colours are multiplied, so a white image leaves the picture's tint as it is. Dimming
    // comes last and acts on the result.
    const Color base = dimmed(times(image.color, picture.tint), dim);
    if (isDrawing(picture.shape) && picture.shape != Shape::Horse) {
        // Methods that drawPicture() may call on this painter, such as fillTriangle(), set a clip
        // of their own with clipTo(nullptr). limit_ makes that clip the shown part instead of the
        // whole box. It has to be reset afterwards, or later elements would be cut to this image.
        limit_ = shown;
        drawPicture(*this, picture, image.rect, base);
        limit_.reset();
        clipTo(&shown);
        return;
    }
    // The horse is painted straight onto what lies below, without a filled rectangle or an edge.
    if (picture.shape == Shape::Horse) {
        paintShape(Shape::Horse, r, sdl(base));
        return;
    }
    fill(r, sdl(base));
    // An image without a picture name stays a plain rectangle. A named one gets its shape inside a
    // margin of an eighth on each side, so 80 pixels leave 60 for it, and then an edge in a darker
    // colour.
    if (!image.picture.empty()) {
        const SDL_Rect inner{r.x + r.w / 8, r.y + r.h / 8, r.w - r.w / 4, r.h - r.h / 4};
        paintShape(picture.shape, inner, sdl(mix(base, dimmed(Color::white(), dim), 0.55f)));
        outline(r, sdl(mix(base, Color::black(), 0.45f)));
    }
}

void UiPainter::paintText(const engine::Text& text, bool dim) {
    drawText(text.text, text.rect, text.fontSize, dimmed(text.color, dim));
}

void UiPainter::paintSlider(const engine::Slider& slider, bool dim) {
    const SDL_Rect r = toPixels(slider.rect);
    if (!clipTo(nullptr)) return;
    const float t = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    // The groove is the middle band of the slider. The same whole number is cut above and below,
    // which keeps it centred: a height of 25 gives 7, 11 and 7.
    const SDL_Rect track{r.x, r.y + r.h * 3 / 10, r.w, r.h - 2 * (r.h * 3 / 10)};
    fill(track, sdl(dimmed(kTrack, dim)));
    SDL_Rect filled = track;
    filled.w = static_cast<int>(std::lround(static_cast<float>(track.w) * t));
    fill(filled, sdl(dimmed(kFill, dim)));
    // As wide as the slider is high, but no more than a tenth of its width and no less than 2
    // pixels.
    const int knobW = std::max(2, std::min(r.h, r.w / 10));
    const int cx = r.x + static_cast<int>(std::lround(static_cast<float>(r.w) * t));
    // The knob's middle follows the value, but at the ends the knob is held inside the slider: at
    // 0 its left edge is at r.x, not half a knob further left.
    const SDL_Rect knob{std::clamp(cx - knobW / 2, r.x, r.x + r.w - knobW), r.y, knobW, r.h};
    fill(knob, sdl(dimmed(&slider == pressed_ ? kFill : kKnob, dim)));
    outline(knob, sdl(dimmed(kTrack, dim)));
}

// Its handle sits where scrollValueAt() finds its value.
void UiPainter::paintScrollBar(const engine::ScrollBar& bar, bool dim) {
    const SDL_Rect r = toPixels(bar.rect);
    if (!clipTo(nullptr)) return;
    fill(r, sdl(dimmed(kTrack, dim)));
    const float t = std::clamp(bar.value, 0.0f, 1.0f);
    SDL_Rect handle = r;
    if (runsHorizontally(bar.rect)) {
        // The handle takes a fifth of the length and the value moves it over the rest: on 500
        // pixels it is 100 long, and a value of 0.5 puts it 200 from the start.
        handle.w = std::max(2, r.w / 5);
        handle.x = r.x + static_cast<int>(std::lround(static_cast<float>(r.w - handle.w) * t));
    } else {
        handle.h = std::max(2, r.h / 5);
        // A vertical bar counts upwards, so 1 puts the handle at the top and 0 at the bottom.
        handle.y = r.y + static_cast<int>(std::lround(static_cast<float>(r.h - handle.h) * (1.0f - t)));
    }
    fill(handle, sdl(dimmed(&bar == pressed_ ? kFill : kKnob, dim)));
}

// A button with a picture on its object looks like that picture; otherwise it is a panel.
void UiPainter::paintButton(const engine::Button& button, bool hasPicture, bool dim) {
    // When pressed, a button with a picture gets a see-through white layer. Controls are painted
    // after images and before texts, so the layer lightens the picture but not the label.
    const bool pressed = &button == pressed_;
    const float radius = style::cornerRadius(button.rect);
    if (!hasPicture)
        fillRoundedRect(button.rect, radius, dimmed(pressed ? kPanelPressed : kPanel, dim));
    else if (pressed)
        fillRoundedRect(button.rect, radius, {1, 1, 1, 0.28f});
}

void UiPainter::paintShape(Shape shape, const SDL_Rect& r, SDL_Color color) {
    const float cx = static_cast<float>(r.x) + static_cast<float>(r.w) / 2;
    const float cy = static_cast<float>(r.y) + static_cast<float>(r.h) / 2;
    const float rx = static_cast<float>(r.w) / 2, ry = static_cast<float>(r.h) / 2;
    vertices_.clear();
    auto vertex = [&](float x, float y) { vertices_.push_back({{x, y}, color, {0, 0}}); };
    // Corners evenly spaced on the ellipse that fits the rectangle, which makes them convex and in
    // order for fillConvex(). That method refills and sends vertices_ itself, so the cases using
    // it return at once.
    auto outline = [&](int points, float angle0) {
        std::vector<SDL_FPoint> around;
        for (int i = 0; i < points; ++i) {
            const float a =
                angle0 + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
            around.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
        fillConvex(around, color);
    };
    // A fan around the centre through the outline points, as triangles: the star is not convex.
    auto fan = [&](int points, float angle0, auto radius) {
        // radius(i) scales corner i. Its value at points must equal the one at 0 for the shape to
        // close: the star alternates 1 and 0.45 over ten corners, and corner 10 is even like
        // corner 0.
        for (int i = 0; i < points; ++i) {
            const float a0 =
                angle0 + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
            const float a1 = angle0 + 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) /
                                          static_cast<float>(points);
            vertex(cx, cy);
            vertex(cx + rx * radius(i) * std::cos(a0), cy + ry * radius(i) * std::sin(a0));
            vertex(cx + rx * radius(i + 1) * std::cos(a1), cy + ry * radius(i + 1) * std::sin(a1));
        }
    };
    // Window y grows downwards, so minus a quarter turn puts the first corner at the top.
    const float up = -std::numbers::pi_v<float> / 2;
    switch (shape) {
        case Shape::Panel:
            return;
        default:  // the drawings of their own: drawPicture draws them from these shapes
            return;
        case Shape::Circle:
            outline(32, 0.0f);
            return;
        case Shape::Diamond:
            outline(4, up);
            return;
        case Shape::Star:
            fan(10, up, [](int i) { return i % 2 ? 0.45f : 1.0f; });
            break;
        case Shape::Triangle:
            outline(3, up);
            return;
        case Shape::Stripes:
            // Three bands with gaps of the same height: a height of 50 gives 0 to 10, 20 to 30 and
            // 40 to 50.
            for (int i = 0; i < 3; ++i) fill({r.x, r.y + r.h * (2 * i) / 5, r.w, r.h / 5}, color);
            return;
        case Shape::Horse:
            paintHorse(r, color);
            return;
    }
    // Reached by the star only, whose triangles are still waiting in vertices_.
    geometry(vertices_.data(), static_cast<int>(vertices_.size()));
}

// Side on, facing right, in fractions of its box: body, neck and head, tail, four legs.
void UiPainter::paintHorse(const SDL_Rect& r, SDL_Color color) {
    const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    const float w = static_cast<float>(r.w), h = static_cast<float>(r.h);
    auto at = [&](float fx, float fy) { return SDL_FPoint{x0 + fx * w, y0 + fy * h}; };
    // Sent at once, one triangle a call, without going through vertices_.
    auto triangle = [&](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
        const SDL_Vertex v[3] = {{a, color, {0, 0}}, {b, color, {0, 0}}, {c, color, {0, 0}}};
        geometry(v, 3);
    };
    auto ellipse = [&](float cx, float cy, float rx, float ry) {
        constexpr int kPoints = 20;
        for (int i = 0; i < kPoints; ++i) {
            const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
            const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kPoints;
            triangle(at(cx, cy), at(cx + rx * std::cos(a0), cy + ry * std::sin(a0)),
                     at(cx + rx * std::cos(a1), cy + ry * std::sin(a1)));
        }
    };
    ellipse(0.48f, 0.48f, 0.27f, 0.15f);                             // body
    triangle(at(0.62f, 0.38f), at(0.78f, 0.14f), at(0.74f, 0.50f));  // neck
    triangle(at(0.78f, 0.14f), at(0.86f, 0.24f), at(0.74f, 0.50f));
    ellipse(0.84f, 0.22f, 0.09f, 0.06f);                             // head
    triangle(at(0.23f, 0.40f), at(0.10f, 0.70f), at(0.19f, 0.72f));  // tail
    // The legs start at 0.55, which is still inside the body's ellipse, so no gap shows between
    // them. They are whole-pixel rectangles at least one pixel wide, so that they do not vanish
    // from a small picture.
    for (const float fx : {0.28f, 0.35f, 0.60f, 0.67f}) {
        const SDL_FPoint top = at(fx, 0.55f), foot = at(fx + 0.045f, 0.90f);
        const SDL_Rect leg{static_cast<int>(top.x), static_cast<int>(top.y),
                           std::max(1, static_cast<int>(foot.x - top.x)), static_cast<int>(foot.y - top.y)};
        fill(leg, color);
    }
}

SDL_Rect UiPainter::toPixels(const engine::Rect& r) const {
    const glm::vec2 a = toWindow(box_, {r.x, r.y});
    const glm::vec2 b = toWindow(box_, {r.x + r.width, r.y + r.height});
    // Both corners are rounded and the size is their difference, so two rectangles that share an
    // edge share it in pixels too, with no gap or overlap.
    const int x = static_cast<int>(std::lround(a.x)), y = static_cast<int>(std::lround(a.y));
    return {x, y, static_cast<int>(std::lround(b.x)) - x, static_cast<int>(std::lround(b.y)) - y};
}

// An opaque colour replaces what is below it: the same pixels as blending it, without the blending's cost.
void UiPainter::blendFor(Uint8 alpha) {
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// A clear colour blended on changes nothing: it is not drawn (the menu world's meadow is one, the whole
// screen's size).
void UiPainter::fill(const SDL_Rect& r, SDL_Color c) {
    if (c.a == 0) return;
    blendFor(c.a);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
    drawnOn(r);
}

// Triangles zigzagging across the outline from its first point on: they share edges, leave no seams and
// never overlap, so a see-through colour stays even, and each stays about as narrow as the shape is,
// where a fan from the middle makes slivers whose boxes (what the software renderer scans) are far larger.
void UiPainter::fillConvex(const std::vector<SDL_FPoint>& outline, SDL_Color c) {
    vertices_.clear();
    auto vertex = [&](size_t i) { vertices_.push_back({outline[i], c, {0, 0}}); };
    // With an empty outline last wraps round to a huge number, but the loop checks the size first
    // and does not run.
    size_t first = 0, last = outline.size() - 1;
    // The ends close in by turns until no corner is left between them. Five points give the
    // triangles 0 1 4, 1 3 4 and 1 2 3, always two fewer than there are points.
    for (bool fromFirst = true; outline.size() >= 3 && last - first >= 2; fromFirst = !fromFirst) {
        vertex(first);
        vertex(fromFirst ? first + 1 : last - 1);
        vertex(last);
        if (fromFirst)
            ++first;
        else
            --last;
    }
    geometry(vertices_.data(), static_cast<int>(vertices_.size()));
}

// One call a triangle: given several at once, SDL's software renderer takes some pairs of triangles for
// rectangles and fills the wrong area. The triangles share one colour.
void UiPainter::geometry(const SDL_Vertex* vertices, int count) {
    if (count < 3 || vertices[0].color.a == 0) return;
    // Without a texture, SDL_RenderGeometry() uses the renderer's draw blend mode, so it is set
    // here from the first vertex's alpha, which stands for all of them.
    blendFor(vertices[0].color.a);
    glm::vec2 low(vertices[0].position.x, vertices[0].position.y), high = low;
    for (int i = 0; i + 3 <= count; i += 3)
        SDL_RenderGeometry(renderer_, nullptr, vertices + i, 3, nullptr, 0);
    for (int i = 0; i < count; ++i) {
        low = glm::min(low, glm::vec2(vertices[i].position.x, vertices[i].position.y));
        high = glm::max(high, glm::vec2(vertices[i].position.x, vertices[i].position.y));
    }
    // A pixel of margin round the corners' rounding.
    const int x0 = static_cast<int>(std::floor(low.x)) - 1, y0 = static_cast<int>(std::floor(low.y)) - 1;
    drawnOn(
        {x0, y0, static_cast<int>(std::ceil(high.x)) + 2 - x0, static_cast<int>(std::ceil(high.y)) + 2 - y0});
}

void UiPainter::copy(SDL_Texture* texture, const SDL_Rect& to) {
    SDL_RenderCopy(renderer_, texture, nullptr, &to);
    drawnOn(to);
}

void UiPainter::drawnOn(const SDL_Rect& r) {
    if (!painted_) return;
    SDL_Rect clip, shown = r;
    // Only what lies inside the clip is reported, so the clip used for drawing must still be set
    // when this is called.
    SDL_RenderGetClipRect(renderer_, &clip);
    // With clipping off, SDL gives an empty clip rectangle. Testing for that first lets the whole
    // of r be reported instead of nothing.
    if (SDL_RenderIsClipEnabled(renderer_) && !SDL_IntersectRect(&r, &clip, &shown)) return;
    painted_->add(shown);
}

void UiPainter::outline(const SDL_Rect& r, SDL_Color c) {
    if (c.a == 0) return;
    // The whole rectangle is reported, though only its edges are painted; they all lie inside it.
    drawnOn(r);
    blendFor(c.a);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // Three reference pixels at the window's scale, at least one: a scale of 0.5 gives 1.5,
    // rounded to 2.
    const int t = std::max(1, static_cast<int>(std::lround(3 * box_.scale)));
    const SDL_Rect edges[] = {
        {r.x, r.y, r.w, t}, {r.x, r.y + r.h - t, r.w, t}, {r.x, r.y, t, r.h}, {r.x + r.w - t, r.y, t, r.h}};
    SDL_RenderFillRects(renderer_, edges, 4);
}

bool UiPainter::clipTo(const SDL_Rect* r) {
    // limit_ counts only when the caller names no rectangle of its own.
    if (!r && limit_) r = &*limit_;
    SDL_Rect clip = area_;
    // An empty clip rectangle would turn clipping off in SDL, so an empty overlap draws nothing instead.
    if (r && !SDL_IntersectRect(&area_, r, &clip)) return false;
    // Without a rectangle the clip is the box itself, which can be empty too. On true the clip
    // stays set, and taking it off is left to the caller.
    if (clip.w <= 0 || clip.h <= 0) return false;
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
}

}  // namespace app
