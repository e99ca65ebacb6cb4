// Writes premultiplied alpha, so that one blend function serves glass and flames.
uniform sampler2D baseMap;
uniform sampler2D normalMap;
uniform sampler2D mottle;
uniform vec4 baseColor;
uniform vec4 emission;  // w: 0 when the surface only adds light
uniform vec4 finish;    // smoothness, metallic, variation, 1 when opaque
uniform vec4 mottling;  // xyz: repeats to a metre; w: 1 when the base map multiplies the emission

in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vTangent;
in vec3 vColor;
out vec4 result;

// Glass and water reflect in full however clear they are.
vec3 Shade(vec3 albedo, float opacity, float smoothness) {
    vec3 flatNormal = Unit(gl_FrontFacing ? vNormal : vec3(-vNormal.x, abs(vNormal.y), -vNormal.z));
    vec3 normal = flatNormal;
#ifdef NORMAL_MAP
    vec3 bump = texture(normalMap, vUv).xyz * 2.0 - 1.0;
    normal = Unit(vTangent.xyz * bump.x + cross(normal, vTangent.xyz) * (bump.y * vTangent.w) + normal * bump.z);
#endif
    float coarseness = 1.0 - smoothness;
    Surface s = Surface(vPosition, normal, Unit(-vPosition), max(coarseness * coarseness, 0.02));
    Arrived light = GatherLights(s, flatNormal);

    float facing = clamp(dot(normal, s.toEye), 0.0, 1.0);
    float grazing = (1.0 - facing) * (1.0 - facing);
    vec3 tint = mix(vec3(0.04), albedo, finish.y);
    vec3 mirrored = Ambient(2.0 * facing * normal.y - s.toEye.y);
    mirrored *= mix(ambientSky.w, 1.0, max(finish.y, smoothness * smoothness));
    return light.diffuse * albedo * ((1.0 - finish.y) * opacity) + light.specular * tint +
           mirrored * mix(tint, vec3(smoothness), grazing * grazing);
}

void main() {
    vec4 base = vec4(baseColor.rgb, 1.0);
    vec3 glow = emission.rgb;
    float smoothness = finish.x;
#ifdef VERTEX_COLORS
    base.rgb *= vColor;
#endif
#ifdef BASE_MAP
    vec4 texel = texture(baseMap, vUv);
    texel.rgb = ToLinear(texel.rgb);
    base *= texel;
    glow *= mix(vec3(1.0), texel.rgb, mottling.w);
#endif
#ifdef MOTTLE
    // Broad stains hide the tiling; the dark ones are damp, and so a little glossier.
    vec3 place = (vPosition + mottleOrigin.xyz) * mottling.xyz;
    float stain = (texture(mottle, place.xz + place.y).r * 2.0 - 1.0) * finish.z;
    base.rgb *= 1.0 + stain;
    smoothness = clamp(smoothness * (1.0 - 0.7 * stain), 0.0, 1.0);
#endif
#ifdef CUTOUT
    // Mip maps thin out wires and blades, so the bar is lowered with distance.
    if (base.a * baseColor.a < max(0.5 - 0.015 / gl_FragCoord.w, 0.2)) discard;
#endif
    // The map's alpha says where the surface is, and the colour's how much it hides there.
    float presence = max(base.a, finish.w);
    float opacity = max(baseColor.a, finish.w);
#ifdef UNLIT
    vec3 color = base.rgb * opacity;
#else
    vec3 color = Shade(base.rgb, opacity, smoothness);
#endif
    float cover = opacity * emission.w;
    result = vec4(mix(fog.rgb * cover, color + glow, Visibility(dot(vPosition, vPosition))), cover) * presence;
}
