// Precedes every shader. Positions are relative to the eye of the pass; lighting is linear.
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp usampler2D;
precision highp sampler2DShadow;
precision highp sampler2DArrayShadow;

struct ShadowedLight {
    vec4 place;     // position, 1 / range squared
    vec4 color;     // colour, cone offset
    vec4 cone;      // direction x cone scale; w: the eighth power of the distance within which it is even
    vec4 lens;      // depth offset, depth scale, 1 / tan(half angle), first layer
    vec4 right;     // the shadow map's axes; w: shadow strength
    vec4 up;        // w: 1 for a point light
    vec4 forward;
};

// Mirrors FrameUniforms in frame_uniforms.h.
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 sunShadowMatrix;
    mat4 roofMatrix;
    vec4 fog;               // colour, density
    vec4 ambientSky;        // w: reflection intensity
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 sunDirection;      // toward the light; w: shadow strength
    vec4 sunColor;          // w: a shadow texel in metres
    vec4 clusterScale;      // tiles per pixel in x and y, slices per root metre, shadowed light count
    vec4 mottleOrigin;      // the eye, wrapped to the mottle's period
    ShadowedLight shadowedLights[MAX_SHADOWED_LIGHTS];
};

vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
}

// The share of a surface's own light that crosses this much fog.
float Visibility(float distanceSquared) {
    return exp2(-1.442695 * fog.w * fog.w * distanceSquared);
}

// A zero vector stays zero.
vec3 Unit(vec3 v) {
    return v * inversesqrt(max(dot(v, v), 1e-24));
}

float Luminance(vec3 c) {
    return dot(c, vec3(0.2126, 0.7152, 0.0722));
}
