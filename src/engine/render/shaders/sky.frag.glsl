uniform sampler2D baseMap;
uniform vec4 baseColor;
uniform mat3 rays;  // from the screen's (x, y, 1) to a direction in the world

in vec2 vUv;
out vec4 result;

void main() {
    const float Pi = 3.1415927;
    vec3 ray = normalize(rays * vec3(vUv * 2.0 - 1.0, 1.0));
#ifdef BASE_MAP
    vec2 uv = vec2(atan(ray.x, ray.z) / (2.0 * Pi), asin(ray.y) / Pi) + 0.5;
    vec3 sky = ToLinear(textureLod(baseMap, uv, 0.0).rgb) * baseColor.rgb;
#else
    vec3 sky = mix(ambientEquator.rgb, ambientSky.rgb, max(ray.y, 0.0)) * 0.25;
#endif
    // The fog is a layer: thin overhead, and at the horizon as thick as on what vanishes there.
    float crossed = float(FOG_HEIGHT) / max(ray.y, 1e-3);
    result = vec4(mix(fog.rgb, sky, Visibility(crossed * crossed)), 1.0);
}
