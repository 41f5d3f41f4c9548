/*
 * Keeps the GLSL text for surfaces, the light's depth pass, the sky and the effects overlay, and
 * turns a vertex and fragment pair into a linked GL program. buildProgram compiles each half
 * through compile, links them and hands back a program that the caller owns. The surface and depth
 * vertex stages take their geometry from attributes, while the sky's makes its triangle from
 * gl_VertexID alone. Building needs a current GL context.
 */
#include "engine/render/Shaders.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuCache.h"

#include <vector>

namespace engine::shaders {

// Surfaces: lit, unlit, blended. Per instance model matrices come in as attributes 4..7.
const char* const kSurfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    // For rotation times scale, the inverse transpose is the matrix over the squared scales.
    mat3 m = mat3(aModel);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(s2, vec3(1e-12)));
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * w;
}
)";

// PCF_RADIUS must be defined after the #version line and before its #if, since GLSL ES rejects an
// undefined name there; defining UNLIT drops the lighting block. A radius of 2 takes 4 by 4 taps
// at -1.5, -0.5, 0.5 and 1.5 steps of 1.25 texels, so the pattern stays centred. Points outside
// the map count as lit. The wrap term gives a face edge-on to the sun 0.25 / 1.25 = 0.2 of its
// light and reaches zero at ndl = -0.25. The roll-off turns 1.0 into 0.8 + 0.2 * (1 - exp(-1)),
// about 0.93.
const char* const kSurfaceFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;

uniform vec4 uColor;
uniform float uEmission;
uniform bool uLit;
uniform bool uHasTex;
uniform sampler2D uTex;
uniform vec2 uUvOffset;
uniform bool uDisc;
uniform bool uFlat;
uniform bool uTwoSided;

uniform vec3 uSunDir;      // toward the sun
uniform vec3 uSunColor;    // colour times intensity
uniform vec3 uSkyAmb;
uniform vec3 uGroundAmb;

uniform bool uShadowOn;
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProj;
uniform float uShadowTexel;  // one texel, in shadow map units
uniform float uShadowWorld;  // one texel, in world units
uniform float uShadowStrength;

uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec4 uFog;  // start, end, most, on

float sunShadow(vec3 n, float ndl) {
    // Pushing the lookup out along the normal keeps flat faces from shadowing themselves.
    vec3 p = vWorld + n * uShadowWorld * (1.0 + 2.0 * (1.0 - abs(ndl)));
    vec4 s = uLightViewProj * vec4(p, 1.0);
    vec3 c = s.xyz / s.w * 0.5 + 0.5;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float z = c.z - uShadowTexel * 0.5;
    // PCF_RADIUS comes from the renderer's quality: a fixed count lets the compiler unroll the taps.
#if PCF_RADIUS <= 0
    return texture(uShadowMap, vec3(c.xy, z));
#else
    float sum = 0.0;
    float n2 = 0.0;
    for (int y = -PCF_RADIUS; y < PCF_RADIUS; ++y) {
        for (int x = -PCF_RADIUS; x < PCF_RADIUS; ++x) {
            vec2 o = (vec2(float(x), float(y)) + 0.5) * uShadowTexel * 1.25;
            sum += texture(uShadowMap, vec3(c.xy + o, z));
            n2 += 1.0;
        }
    }
    return sum / n2;
#endif
}

void main() {
    vec4 base = uColor * vColor;
    if (uHasTex) base *= texture(uTex, vUv + uUvOffset);
    if (uDisc) {
        float d = length(vUv * 2.0 - 1.0);
        base.a *= 1.0 - smoothstep(0.25, 1.0, d);
    }
    vec3 col = base.rgb;
#ifndef UNLIT
    if (uLit) {
        vec3 n = uFlat ? normalize(cross(dFdy(vWorld), dFdx(vWorld))) : normalize(vNormal);
        if (uTwoSided && !gl_FrontFacing && !uFlat) n = -n;
        float ndl = dot(n, uSunDir);
        const float wrap = 0.25;
        float diff = clamp((ndl + wrap) / (1.0 + wrap), 0.0, 1.0);
        float sh = (uShadowOn && diff > 0.0) ? sunShadow(n, ndl) : 1.0;
        sh = mix(1.0, sh, uShadowStrength);
        vec3 amb = mix(uGroundAmb, uSkyAmb, n.y * 0.5 + 0.5);
        vec3 lit = base.rgb * (amb + uSunColor * diff * sh);
        // Highlights roll off instead of clipping, so sunlit faces keep their colour.
        vec3 over = max(lit - 0.8, 0.0);
        lit = min(lit, 0.8) + 0.2 * (1.0 - exp(-over * 5.0));
        col = mix(lit, base.rgb, clamp(uEmission, 0.0, 1.0));
    }
#endif
    if (uFog.w > 0.0) {
        float f = smoothstep(uFog.x, uFog.y, length(vWorld - uCamPos)) * uFog.z;
        col = mix(col, uFogColor, f);
    }
    fragColor = vec4(col, base.a);
}
)";

// Slots 0 and 4 match the surface stage, so one vertex layout can serve both; the mat4 fills slots
// 4 to 7. Shadow lookups agree with this pass only when both get the same uLightViewProj.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (aModel * vec4(aPos, 1.0)); }
)";

// Depth is written by the fixed part of the pipeline, so a depth-only target needs no colour
// output and an empty main is enough.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// A full-screen triangle; the fragment finds its view direction from the inverse view-projection.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojecting a pixel's near and far points and subtracting gives the view ray without the
// camera's position; each needs its divide by w first. The gradient leaves the horizon faster
// downward: at y = 0.1 the top colour has 1 - 0.9^2.2, about 0.21, while at y = -0.1 the bottom
// has 1 - 0.9^6, about 0.47. uSunToward must have unit length for the dot product to be a cosine,
// and the clamp keeps rounding from pushing acos out of its range.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunToward;
uniform vec3 uSunColor;
uniform float uSunSize;  // radians
uniform bool uSunOn;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float y = dir.y;
    vec3 col;
    if (y >= 0.0) {
        col = mix(uHorizon, uTop, 1.0 - pow(1.0 - y, 2.2));
    } else {
        col = mix(uHorizon, uBottom, 1.0 - pow(1.0 + y, 6.0));
    }
    if (uSunOn) {
        float c = clamp(dot(dir, uSunToward), -1.0, 1.0);
        float ang = acos(c);
        float disc = 1.0 - smoothstep(uSunSize * 0.75, uSunSize * 1.25, ang);
        float glow = pow(max(c, 0.0), 48.0) * 0.35 + pow(max(c, 0.0), 6.0) * 0.12;
        col = mix(col, uSunColor, clamp(disc + glow, 0.0, 1.0));
    }
    fragColor = vec4(col, 1.0);
}
)";

// The effects target holds the effects' light in rgb and what they leave of the frame behind
// them in alpha, so the frame takes it with one blend: frame * alpha + rgb.
const char* const kEffectsFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uEffects;
uniform vec2 uInvFrame;  // one pixel of the frame, in texture units
out vec4 fragColor;
void main() { fragColor = texture(uEffects, gl_FragCoord.xy * uInvFrame); }
)";

namespace {
// Returns a shader the caller must delete, or 0 with the log in error; success leaves error
// untouched.
GLuint compile(GLenum type, const char* src, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length counts the closing zero. With no log it is 0, and the one zeroed
        // byte still makes log.data() a valid empty string.
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

// The prefix in error tells which step failed. The attribute slots are fixed by the layout
// qualifiers in the sources, so nothing is bound before the link.
unsigned buildProgram(const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        // Not attached to a program yet, so it has to be freed by hand.
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it along with the program, so the
    // failure path below needs just glDeleteProgram.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace engine::shaders
