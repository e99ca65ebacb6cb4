// From scene light to display colours. Alpha carries the brightness for the edge smoothing.
uniform sampler2D source;
uniform sampler2D bloom;
uniform vec4 gain;      // exposure x filter x white balance; bloom intensity
uniform vec4 look;      // contrast, saturation, vignette intensity, vignette power
uniform vec2 grain;     // strength, seed

in vec2 vUv;
out vec4 result;

vec3 ToDisplay(vec3 c) {
    vec3 root = sqrt(c);
    vec3 fourth = sqrt(root);
    return min(12.92 * c, max(0.662003 * root + 0.684122 * fourth - 0.323584 * sqrt(fourth) - 0.022541 * c, 0.04));
}

// A rational fit of the ACES curve, with a gentler toe so that the night keeps its detail.
vec3 Curve(vec3 c) {
    return c * (2.51 * c + 0.24) / (c * (2.43 * c + 1.1) + 0.18);
}

// The curve is bent by the brightest channel and the others follow it, so that a brightly lit face or shirt keeps its
// hue instead of each channel reaching the top by itself, which turns every strong light white. Only what is far
// brighter than white, a flame's heart or a bulb, fades to white.
vec3 ToneMap(vec3 c) {
    float peak = max(c.r, max(c.g, c.b));
    vec3 kept = c * (Curve(vec3(peak)).x / max(peak, 1e-6));
    return mix(kept, Curve(c), smoothstep(4.0, 16.0, peak));
}

vec3 Grade(vec3 color) {
    const float MidGrey = 0.18;
    vec2 fromCentre = (vUv - 0.5) * (3.0 * look.z);
    float vignette = pow(max(1.0 - dot(fromCentre, fromCentre), 1e-4), look.w);
    color *= gain.rgb * vignette;
    float luminance = max(Luminance(color), 1e-6);
    color = max(mix(vec3(luminance), color, look.y), 0.0);
    return ToneMap(color * pow(luminance / MidGrey, look.x));
}

void main() {
#ifdef RESAMPLE
    vec3 color = texture(source, vUv).rgb;
#else
    vec3 color = texelFetch(source, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
#ifdef BLOOM
    color += texture(bloom, vUv).rgb * gain.w;
#endif
#ifdef GRADE
    color = ToDisplay(min(Grade(color), 1.0));
    // The least of this noise is a dither, which keeps bands out of the fog.
    vec3 seed = fract(gl_FragCoord.xyx * 0.1031 + grain.y);
    seed += dot(seed, seed.yzx + 33.33);
    color += (fract((seed.x + seed.y) * seed.z) - 0.5) * (1.0 / 255.0 + grain.x * color);
#else
    color = ToDisplay(min(color, 1.0));
#endif
    result = vec4(color, Luminance(color));
}
