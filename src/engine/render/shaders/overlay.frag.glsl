// The interface, which is blended in display colours.
uniform sampler2D baseMap;
uniform vec4 circle;  // centre and radius of the mask, in pixels

in vec2 vUv;
in vec4 vColor;
out vec4 result;

void main() {
    result = vColor;
#ifdef BASE_MAP
    // Plain quads that share a picture's draw carry coordinates far outside it.
    vec4 picture = texture(baseMap, vUv);
    if (vUv.x > -1e5) result *= picture;
#endif
#ifdef CUTOUT
    result.a *= clamp(circle.z - distance(gl_FragCoord.xy, circle.xy) + 0.5, 0.0, 1.0);
#endif
}
