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
    vec3 lit = mix(colour.rgb, colour.rgb * (0.34 + 0.22 * sky + 0.62 * sun), uLit);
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

// A triangle over the whole viewport; the colour from the height of the view ray above the horizon.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);  // at the far plane: behind everything drawn before it
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vRay;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColour;
void main() {
    float up = clamp(normalize(vRay).y * 2.2, 0.0, 1.0);
    fragColour = vec4(mix(uHorizon, uZenith, sqrt(up)), 1.0);
}
)";

// The UI layer: premultiplied colour, as the software painter leaves it over a clear layer.
inline constexpr const char* kLayerVertex = R"(#version 300 es
uniform vec4 uSource;  // the part of the layer shown: left, top, width, height, as shares of it
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = uSource.xy + vec2(p.x, 1.0 - p.y) * uSource.zw;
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
