#pragma once
// The GLSL ES 3.00 sources of the 3D view's materials: lit (the course, scenery and horses, with the
// sun, an ambient sky light and fog toward the horizon; unlit and blended for the shadow blobs), the sky
// gradient, and the UI layer laid over the frame.
namespace app::shaders {

// The meshes are flat-shaded (each face has vertices of its own), so light worked out a vertex is the
// light of the whole face; fog a vertex is close enough on meshes cut into pieces a few units long. The
// fragment shader is then a copy, which a software rasteriser runs fastest.
inline constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTint;
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uSkyLight;
uniform vec3 uEye;
uniform vec3 uFogColour;
uniform vec2 uFog;  // where the fog starts and where it is whole, in world units from the eye
uniform float uLit;
out vec4 vColour;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec4 colour = aColour * uTint;
    // Both faces are drawn, so a face seen from behind is lit as its front.
    float sun = abs(dot(n, uToSun));
    float sky = 0.5 + 0.5 * n.y;
    vec3 lit = mix(colour.rgb, colour.rgb * (uSkyLight * (1.0 + 0.65 * sky) + uSunLight * sun), uLit);
    float fog = clamp((distance(world.xyz, uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    vColour = vec4(mix(lit, uFogColour, fog * fog), colour.a);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// The part of the viewport the sky may show in; the colour from the height of the view ray above the horizon
// and its nearness to the sun, with two lines of hills along the horizon: the far one paler in the haze.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
uniform vec2 uCorners[6];  // a part of the screen the sky covers (sky_area.hpp), as a fan
out vec3 vRay;
void main() {
    vec2 p = uCorners[gl_VertexID];
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);  // at the far plane: behind everything drawn before it
}
)";

// highp: the ray is hundreds of units long, and its squared length overflows a half float. The lines
// of hills rise only a few degrees: the sky above them is drawn by a program made without them
// (HILLS 0), which a software rasteriser, running both sides of a branch, would otherwise work out for
// every pixel of the sky. The body follows a first line "#version 300 es" and a line defining HILLS.
inline constexpr const char* kSkyFragmentBody = R"(
precision highp float;
in vec3 vRay;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uHill;
uniform float uHills;  // the hills' height, as the sine of its angle over the horizon
out vec4 fragColour;
// A line of hills at the way round a (from +z toward +x) is 0.6 + 0.25 sin(3a + p3) + 0.15 sin(7a + p7)
// high: the far line's seed is 1.3 (p3 = 1.3, p7 = 2.7 * 1.3), the near one's 4.2 turned 0.9 further
// round (p3 = 4.2 + 3 * 0.9, p7 = 2.7 * 4.2 + 7 * 0.9). The multiple angles come from powers of the
// way round as a complex number and the turns from constants: no pixel works out an arctangent or a
// sine, since a software rasteriser runs this for every pixel of the sky.
const vec2 kFar3 = vec2(sin(1.3), cos(1.3)), kFar7 = vec2(sin(3.51), cos(3.51));
const vec2 kNear3 = vec2(sin(6.9), cos(6.9)), kNear7 = vec2(sin(17.64), cos(17.64));
vec2 times(vec2 a, vec2 b) { return vec2(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x); }
void main() {
    vec3 ray = normalize(vRay);
    float up = clamp(ray.y * 5.0, 0.0, 1.0);
    vec3 colour = mix(uHorizon, uZenith, sqrt(up));
    // A broad glow round the sun and its disc, by products rather than powers: a software rasteriser
    // shades every sky pixel.
    float sun = max(dot(ray, uToSun), 0.0), sun2 = sun * sun, sun6 = sun2 * sun2 * sun2;
    colour += uSunLight * (0.35 * sun6 + 0.6 * smoothstep(0.9975, 0.9990, sun));
#if HILLS
    if (uHills > 0.0 && ray.y < uHills) {
        vec2 a = normalize(vec2(ray.z, ray.x) + vec2(1e-6, 0.0));  // cos a, sin a
        vec2 a2 = times(a, a), a3 = times(a2, a), a7 = times(times(a2, a2), a3);
        float far = uHills * (0.6 + 0.25 * dot(a3, kFar3) + 0.15 * dot(a7, kFar7));
        float near = 0.6 * uHills * (0.6 + 0.25 * dot(a3, kNear3) + 0.15 * dot(a7, kNear7));
        if (ray.y < far) colour = mix(uHill, uHorizon, 0.55);
        if (ray.y < near) colour = mix(uHill, uHorizon, 0.2 + 0.5 * clamp(1.0 - ray.y / near, 0.0, 1.0));
    }
#endif
    fragColour = vec4(colour, 1.0);
}
)";

// The UI layer: premultiplied colour, as the software painter leaves it over a clear layer. Each part
// laid on is a rectangle of two triangles: its corners in clip space and the layer's texture.
inline constexpr const char* kLayerVertex = R"(#version 300 es
layout(location = 0) in vec4 aCorner;  // x, y in clip space; u, v in the layer
out vec2 vUv;
void main() {
    vUv = aCorner.zw;
    gl_Position = vec4(aCorner.xy, 0.0, 1.0);
}
)";

inline constexpr const char* kLayerFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uLayer;
out vec4 fragColour;
void main() { fragColour = texture(uLayer, vUv); }
)";

}  // namespace app::shaders
