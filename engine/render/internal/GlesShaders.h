#pragma once
// GLSL ES 3.00 sources of the programs: meshes (lit or not) and textured quads (UI, sprites, text).
namespace roomie::gles {

inline constexpr int kMaxLights = 8;

// The mesh programs are built per kind of material, mesh and set of lights (MeshPrograms puts
// "#version", LIGHTS, DIRECTIONAL, POINTS, LIT, TEXTURED and FLAT in front of both stages):
// software renderers run every branch of a shader for every pixel, so a fixed light count,
// unrolled, with each kind of light in its own loop costs a fraction of one general loop. The
// lights come by kind: DIRECTIONAL directions first (uLightPosition: the unit vector towards the
// light), then POINTS point lights, then spot lights (uLightPosition: the place and the inverse
// range). Directional light and the sky/ground ambient depend on the normal alone, so on a FLAT
// mesh (every triangle with one normal: the walls, the floor) they are lit at the vertices, for
// both faces, exactly as per pixel.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;   // per instance: locations 3 to 6
layout(location = 7) in mat3 aNormal3;  // per instance: locations 7 to 9, the model's inverse transpose
layout(location = 10) in vec4 aColor;   // per instance: the material's colour
layout(location = 11) in vec3 aEmission;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
#if LIT && FLAT
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
#if LIGHTS > 0
uniform vec4 uLightPosition[LIGHTS];
uniform vec3 uLightColor[LIGHTS];
#endif
out vec3 vLightFront;  // ambient and directional light on the front face, and on the back face
out vec3 vLightBack;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 normal = aNormal3 * aNormal;
    vWorld = world.xyz;
    vNormal = normal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProj * world;
#if LIT && FLAT
    vec3 n = normalize(normal);
    vLightFront = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vLightBack = mix(uAmbientGround, uAmbientSky, 0.5 - n.y * 0.5);
#if DIRECTIONAL > 0
    for (int i = 0; i < DIRECTIONAL; ++i) {
        float d = dot(n, uLightPosition[i].xyz);
        vLightFront += uLightColor[i] * max((d + 0.3) / 1.3, 0.0);
        vLightBack += uLightColor[i] * max((0.3 - d) / 1.3, 0.0);
    }
#endif
#endif
}
)";

inline constexpr const char* kMeshFragment = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
#if TEXTURED
uniform sampler2D uTexture;
#endif
#if LIT
uniform vec3 uCameraPosition;
#if FLAT
in vec3 vLightFront;
in vec3 vLightBack;
#else
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
#endif
#if LIGHTS > 0
uniform vec4 uLightPosition[LIGHTS];   // direction: xyz; point and spot: place, w: 1 / range
uniform vec3 uLightDirection[LIGHTS];  // spot: the cone's axis
uniform vec2 uLightCone[LIGHTS];       // spot: cos of the outer and the inner cone
uniform vec3 uLightColor[LIGHTS];      // times intensity
#endif
#endif
out vec4 fragColor;
#if LIT && LIGHTS > DIRECTIONAL
// Wrapped lambert of point or spot light i, faded by distance; l: the direction towards it.
float fromPoint(int i, vec3 n, out vec3 l) {
    vec3 d = uLightPosition[i].xyz - vWorld;
    float dist = length(d);
    l = d / max(dist, 1e-4);
    float x = clamp(1.0 - dist * uLightPosition[i].w, 0.0, 1.0);
    return max((dot(n, l) + 0.3) / 1.3, 0.0) * x * x;
}
#endif
void main() {
#if TEXTURED
    vec4 base = texture(uTexture, vUv) * vColor;
#else
    vec4 base = vColor;
#endif
    vec3 color = base.rgb;
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#if FLAT
    vec3 light = gl_FrontFacing ? vLightFront : vLightBack;
#else
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#if DIRECTIONAL > 0
    // Wrapped lambert: soft terminator, as on felt and plush.
    for (int i = 0; i < DIRECTIONAL; ++i)
        light += uLightColor[i] * max((dot(n, uLightPosition[i].xyz) + 0.3) / 1.3, 0.0);
#endif
#endif
    vec3 l;
#if POINTS > 0
    for (int i = DIRECTIONAL; i < DIRECTIONAL + POINTS; ++i)
        light += uLightColor[i] * fromPoint(i, n, l);
#endif
#if LIGHTS > DIRECTIONAL + POINTS
    for (int i = DIRECTIONAL + POINTS; i < LIGHTS; ++i) {
        float reach = fromPoint(i, n, l);
        light += uLightColor[i] * (reach * smoothstep(uLightCone[i].x, uLightCone[i].y, dot(-l, uLightDirection[i])));
    }
#endif
    // A faint rim keeps silhouettes readable against dark backgrounds.
    vec3 v = normalize(uCameraPosition - vWorld);
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = edge * edge * edge * 0.12;
    color = base.rgb * light + rim * base.rgb;
#endif
    fragColor = vec4(color + vEmission, base.a);
}
)";

inline constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aField;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec2 vField;
void main() {
    vUv = aUv;
    vColor = aColor;
    vField = aField;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vField;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (vField.x < 0.0) {
        fragColor = t * vColor;
    } else {
        float a = smoothstep(vField.x - vField.y, vField.x + vField.y, t.a);
        fragColor = vec4(vColor.rgb, vColor.a * a);
    }
}
)";

}  // namespace roomie::gles
