// One step down or up the bloom's chain of ever smaller pictures.
uniform sampler2D source;
uniform vec2 spread;
uniform float threshold;
uniform float weight;

in vec2 vUv;
out vec4 result;

void main() {
    vec2 across = vec2(spread.x, -spread.y);
    vec3 color = 0.25 * (texture(source, vUv + spread).rgb + texture(source, vUv - spread).rgb +
                         texture(source, vUv + across).rgb + texture(source, vUv - across).rgb);
#ifdef THRESHOLD
    const float Ceiling = 12.0;  // keeps a lone glint from flashing as a blot
    float brightness = max(max(color.r, color.g), max(color.b, 1e-4));
    float knee = clamp(brightness - 0.5 * threshold, 0.0, threshold);
    float excess = max(brightness - threshold, knee * knee / (2.0 * threshold + 1e-4));
    color *= min(excess, Ceiling) / brightness;
#endif
    result = vec4(color, weight);
}
