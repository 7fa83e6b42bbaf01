#pragma once
// GLSL ES 3.00 sources of the backend's programs.

namespace engine::glsl {

// Every world shader: chunk faces, models, unlit meshes, particles and lines.
inline constexpr const char* kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec2 a_uv2;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform float u_curvature;
uniform vec4 u_mainST;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_uv2;
out float v_dist;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 rel = world.xyz - u_cameraPos;
    v_dist = length(rel);
    // The world bends away from the viewer with the square of the ground distance.
    world.y -= u_curvature * (rel.x * rel.x + rel.z * rel.z);
    v_color = a_color;
    v_uv = a_uv * u_mainST.xy + u_mainST.zw;
    v_uv2 = a_uv2;
    gl_Position = u_viewProj * world;
}
)";

// Compiled twice: with ALPHA_TEST for cutout and blended draws, without it for opaque ones, whose
// pixels never fail the test and whose depth can then be tested early.
inline constexpr const char* kWorldFragment = R"(precision highp float;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_uv2;
in float v_dist;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform int u_mode;          // 0 unlit, 1 chunk, 2 model, 3 water
uniform float u_cutoff;      // below 0: no alpha test
uniform float u_ambient;
uniform vec4 u_waterColor;
uniform vec2 u_border;       // width in the border channel, darkening
uniform vec3 u_fogLinear;    // on, near, delta
uniform vec4 u_fogEngine;    // mode (0 off, 1 linear, 2 exp, 3 exp2), start, end, density
uniform vec4 u_fogColor;
out vec4 o_color;
void main() {
    vec4 tex = texture(u_mainTex, v_uv);
    vec4 c;
    if (u_mode == 1) {
        float e = min(min(v_uv2.x, v_uv2.y), min(1.0 - v_uv2.x, 1.0 - v_uv2.y));
        float edge = (u_border.x > 0.0 && e < u_border.x) ? 1.0 - u_border.y : 1.0;
        c = vec4(tex.rgb * u_color.rgb * v_color.rgb * edge, tex.a * u_color.a);
    } else if (u_mode == 2) {
        c = tex * u_color;
        c.rgb *= u_ambient;
    } else if (u_mode == 3) {
        c = vec4(tex.rgb * u_waterColor.rgb * u_color.rgb * v_color.rgb, tex.a * u_waterColor.a * u_color.a);
    } else {
        c = tex * u_color * v_color;
    }
#ifdef ALPHA_TEST
    if (u_cutoff >= 0.0 && c.a < u_cutoff) discard;
#endif
    float f = 0.0;
    if (u_fogLinear.x > 0.5) f = clamp((v_dist - u_fogLinear.y) / max(u_fogLinear.z, 0.0001), 0.0, 1.0);
    if (u_fogEngine.x > 2.5) {
        float k = u_fogEngine.w * v_dist;
        f = max(f, 1.0 - exp(-k * k));
    } else if (u_fogEngine.x > 1.5) {
        f = max(f, 1.0 - exp(-u_fogEngine.w * v_dist));
    } else if (u_fogEngine.x > 0.5) {
        f = max(f, clamp((v_dist - u_fogEngine.y) / max(u_fogEngine.z - u_fogEngine.y, 0.0001), 0.0, 1.0));
    }
    c.rgb = mix(c.rgb, u_fogColor.rgb, f);
    o_color = c;
}
)";

// The sky dome: a vertical gradient pinned to the far plane.
inline constexpr const char* kSkyVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProj;
out vec3 v_dir;
void main() {
    v_dir = a_position;
    vec4 p = u_viewProj * (u_model * vec4(a_position, 1.0));
    gl_Position = p.xyww;
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 v_dir;
uniform vec4 u_top;
uniform vec4 u_horizon;
uniform vec4 u_bottom;
uniform float u_exponent;
out vec4 o_color;
void main() {
    float y = normalize(v_dir).y;
    vec4 c = y >= 0.0 ? mix(u_horizon, u_top, pow(y, u_exponent)) : mix(u_horizon, u_bottom, pow(-y, u_exponent));
    o_color = vec4(c.rgb, 1.0);
}
)";

// The UI: pixel positions, vertex colour times texture.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform vec2 u_screen;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_mainTex;
out vec4 o_color;
void main() { o_color = texture(u_mainTex, v_uv) * v_color; }
)";

// Post-processing: one triangle over the whole target, uv 0..1 across it.
inline constexpr const char* kPostVertex = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Compiled once per pass with PASS defined: 0 bright pass (a 4 x 4 box of the source, keeping
// what lies above 1 - fade, stretched back to full range), 1 blur (the centre and four diagonal
// taps blur-amount texels away), 2 combine (the source plus the glow times the bloom amount),
// anything else a plain copy.
inline constexpr const char* kPostFragment = R"(precision highp float;
in vec2 v_uv;
uniform sampler2D u_mainTex;
uniform sampler2D u_bloomTex;
uniform vec2 u_texel;        // one texel of the source
uniform float u_bloomAmount;
uniform float u_blurAmount;
uniform float u_fadeAmount;
out vec4 o_color;
void main() {
#if PASS == 0
    vec2 d = u_texel;
    vec3 c = texture(u_mainTex, v_uv + vec2(-d.x, -d.y)).rgb + texture(u_mainTex, v_uv + vec2(d.x, -d.y)).rgb +
             texture(u_mainTex, v_uv + vec2(-d.x, d.y)).rgb + texture(u_mainTex, v_uv + vec2(d.x, d.y)).rgb;
    c *= 0.25;
    float fade = clamp(u_fadeAmount, 0.001, 1.0);
    o_color = vec4(max(c - vec3(1.0 - fade), 0.0) / fade, 1.0);
#elif PASS == 1
    vec2 d = u_texel * u_blurAmount;
    vec3 c = texture(u_mainTex, v_uv).rgb + texture(u_mainTex, v_uv + vec2(-d.x, -d.y)).rgb +
             texture(u_mainTex, v_uv + vec2(d.x, -d.y)).rgb + texture(u_mainTex, v_uv + vec2(-d.x, d.y)).rgb +
             texture(u_mainTex, v_uv + vec2(d.x, d.y)).rgb;
    o_color = vec4(c * 0.2, 1.0);
#elif PASS == 2
    vec3 c = texture(u_mainTex, v_uv).rgb + texture(u_bloomTex, v_uv).rgb * u_bloomAmount;
    o_color = vec4(c, 1.0);
#else
    o_color = vec4(texture(u_mainTex, v_uv).rgb, 1.0);
#endif
}
)";

}  // namespace engine::glsl
