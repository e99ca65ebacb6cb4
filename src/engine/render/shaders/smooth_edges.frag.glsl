// Finds the direction of an edge from the brightness in alpha and blurs along it.
uniform sampler2D source;
uniform vec2 spread;    // one texel

in vec2 vUv;
out vec4 result;

void main() {
    vec2 corner = 0.5 * spread;
    vec4 a = texture(source, vUv + vec2(-corner.x, corner.y));
    vec4 b = texture(source, vUv + corner);
    vec4 c = texture(source, vUv - corner);
    vec4 d = texture(source, vUv + vec2(corner.x, -corner.y));
    float brightest = max(max(a.a, b.a), max(c.a, d.a));
    float contrast = brightest - min(min(a.a, b.a), min(c.a, d.a));

    vec2 along = vec2(a.a + b.a - c.a - d.a, a.a + c.a - b.a - d.a);
    along /= max(max(abs(along.x), abs(along.y)), 1e-4);
    float straightness = 1.0 - min(abs(along.x), abs(along.y));
    float strength = smoothstep(0.0, 0.03 + 0.1 * brightest, contrast - 0.012);
    vec2 reach = along * spread * (strength * (0.35 + 0.8 * straightness * straightness));
    result = vec4(0.5 * (texture(source, vUv + reach).rgb + texture(source, vUv - reach).rgb), 1.0);
}
