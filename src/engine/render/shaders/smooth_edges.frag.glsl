// Finds the direction of an edge from the brightness in alpha and blurs along it.
uniform sampler2D source;
uniform vec2 spread;    // one texel

in vec2 vUv;
out vec4 result;

// In whole levels of the 8-bit picture.
float BrightnessAt(ivec2 pixel, ivec2 offset, ivec2 last) {
    return texelFetch(source, clamp(pixel + offset, ivec2(0), last), 0).a * 255.0;
}

// Halfway between, rounded to a whole level as filtering the picture rounds it.
float Midway(float from, float to) {
    return from + floor(0.5 * (to - from) + 0.5);
}

// Of the four pixels round a corner, as filtering would give it, from the nine round this pixel: fewer reads than
// four filtered ones.
float Corner(float lowerLeft, float lowerRight, float upperLeft, float upperRight) {
    return Midway(Midway(lowerLeft, lowerRight), Midway(upperLeft, upperRight)) * (1.0 / 255.0);
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(source, 0) - 1;
    float nw = BrightnessAt(pixel, ivec2(-1, 1), last), n = BrightnessAt(pixel, ivec2(0, 1), last);
    float ne = BrightnessAt(pixel, ivec2(1, 1), last), w = BrightnessAt(pixel, ivec2(-1, 0), last);
    float m = BrightnessAt(pixel, ivec2(0, 0), last), e = BrightnessAt(pixel, ivec2(1, 0), last);
    float sw = BrightnessAt(pixel, ivec2(-1, -1), last), s = BrightnessAt(pixel, ivec2(0, -1), last);
    float se = BrightnessAt(pixel, ivec2(1, -1), last);
    float a = Corner(w, m, nw, n), b = Corner(m, e, n, ne);
    float c = Corner(sw, s, w, m), d = Corner(s, se, m, e);
    float brightest = max(max(a, b), max(c, d));
    float contrast = brightest - min(min(a, b), min(c, d));

    vec2 along = vec2(a + b - c - d, a + c - b - d);
    along /= max(max(abs(along.x), abs(along.y)), 1e-4);
    float straightness = 1.0 - min(abs(along.x), abs(along.y));
    float strength = smoothstep(0.0, 0.03 + 0.1 * brightest, contrast - 0.012);
    vec2 reach = along * spread * (strength * (0.35 + 0.8 * straightness * straightness));
    result = vec4(0.5 * (texture(source, vUv + reach).rgb + texture(source, vUv - reach).rgb), 1.0);
}
