#pragma once
// The GLSL ES 3.00 sources of the 3D view's materials: lit (the course, scenery and horses, with the
// sun, an ambient sky light and fog toward the horizon; unlit and blended for the shadow blobs), the sky
// gradient, and the UI layer laid over the frame.
namespace app::shaders {

inline constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTint;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColour = aColour * uTint;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 300 es
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
uniform vec3 uToSun;
uniform vec3 uEye;
uniform vec3 uFogColour;
uniform vec2 uFog;  // where the fog starts and where it is whole, in world units from the eye
uniform float uLit;
out vec4 fragColour;
void main() {
    vec3 n = normalize(vNormal);
    // Both faces are drawn, so a face seen from behind is lit as its front.
    float sun = abs(dot(n, uToSun));
    float sky = 0.5 + 0.5 * n.y;
    vec3 lit = vColour.rgb * (0.34 + 0.22 * sky + 0.62 * sun);
    vec3 colour = mix(vColour.rgb, lit, uLit);
    float fog = clamp((distance(vWorld, uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    fragColour = vec4(mix(colour, uFogColour, fog * fog), vColour.a);
}
)";

// A triangle over the whole viewport; the colour from the height of the view ray above the horizon.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // at the far plane: behind everything drawn before it
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision mediump float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColour;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = clamp(ray.y * 2.2, 0.0, 1.0);
    fragColour = vec4(mix(uHorizon, uZenith, sqrt(up)), 1.0);
}
)";

// The UI layer: premultiplied colour, as the software painter leaves it over a clear layer.
inline constexpr const char* kLayerVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = vec2(p.x, 1.0 - p.y);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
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
