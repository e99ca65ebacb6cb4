// The lighting model: Lambert diffuse and a GGX highlight, under ambient light, the sun and the local lights.
uniform usampler2D clusters;
uniform sampler2D lights;
uniform sampler2DShadow sunShadow;
uniform sampler2DArrayShadow localShadows;

struct Surface {
    vec3 position;
    vec3 normal;
    vec3 toEye;
    float roughness;
};

// The light that has arrived so far, before the surface's colours are applied.
struct Arrived {
    vec3 diffuse;
    vec3 specular;
};

void AddLight(Surface s, vec3 toLight, vec3 color, inout Arrived sum) {
    vec3 halfway = toLight + s.toEye;
    float halfwaySquared = max(dot(halfway, halfway), 1e-4);
    float alignment = max(dot(s.normal, halfway), 0.0);
    float a2 = s.roughness * s.roughness;
    float d = min(alignment * alignment / halfwaySquared, 1.0) * (a2 - 1.0) + 1.00001;
    float highlight = a2 / (d * d * max(0.25 * halfwaySquared, 0.1) * (4.0 * s.roughness + 2.0));
    color *= max(dot(s.normal, toLight), 0.0);
    sum.diffuse += color;
    sum.specular += color * min(highlight, 100.0);
}

// Falls off with the inverse square, eased to zero at the light's range and at the edge of its cone. Within the
// distance whose eighth power is `cone.w` it levels off, and soon beyond it the inverse square holds again; with 0 it
// holds throughout.
void AddLocalLight(Surface s, vec4 place, vec4 color, vec4 cone, inout Arrived sum) {
    const float BulbRadiusSquared = 0.25;
    vec3 toLight = place.xyz - s.position;
    float distanceSquared = max(dot(toLight, toLight), 1e-6);
    toLight *= inversesqrt(distanceSquared);
    float reach = distanceSquared * place.w;
    float fade = max(1.0 - reach * reach, 0.0) * clamp(color.w - dot(toLight, cone.xyz), 0.0, 1.0);
    float spread = distanceSquared + BulbRadiusSquared;
    spread *= spread;
    AddLight(s, toLight, color.rgb * (fade * fade * inversesqrt(sqrt(spread * spread + cone.w))), sum);
}

// A cluster is a queue of sixteen one-byte light numbers. Light 0 is black and ends the queue. The test comes last
// because a software rasteriser runs the whole body once more for a test that comes first.
void AddClusterLights(Surface s, inout Arrived sum) {
    ivec3 cell = ivec3(vec3(gl_FragCoord.xy, inversesqrt(gl_FragCoord.w)) * clusterScale.xyz);
    uvec4 queue = texelFetch(clusters, ivec2(cell.x + cell.y * CLUSTERS_X, min(cell.z, CLUSTERS_Z - 1)), 0);
    do {
        int light = int(queue.x & 255u);
        AddLocalLight(s, texelFetch(lights, ivec2(0, light), 0), texelFetch(lights, ivec2(1, light), 0),
                      texelFetch(lights, ivec2(2, light), 0), sum);
        queue = (queue >> 8) | (uvec4(queue.yzw, 0u) << 24);
    } while (queue.x != 0u);
}

float SunShadow(vec3 position, vec3 normal) {
    vec3 p = (sunShadowMatrix * vec4(position + normal * (1.3 * sunColor.w), 1.0)).xyz;
    const float Spread = 0.55 / float(SUN_SHADOW_SIZE);
#ifdef FINE_SHADOWS
    float lit = 0.25 * (texture(sunShadow, p + vec3(Spread, Spread, 0.0)) +
                        texture(sunShadow, p + vec3(-Spread, Spread, 0.0)) +
                        texture(sunShadow, p + vec3(Spread, -Spread, 0.0)) +
                        texture(sunShadow, p + vec3(-Spread, -Spread, 0.0)));
#else
    float lit = texture(sunShadow, p);
#endif
    vec3 fromCentre = abs(p - 0.5);
    float inside = clamp((0.5 - max(fromCentre.x, max(fromCentre.y, fromCentre.z))) * 12.0, 0.0, 1.0);
    return 1.0 - (1.0 - lit) * inside * sunDirection.w;
}

// A point light has six layers, in the order +x, -x, +y, -y, +z, -z; a spot light has one.
float LocalShadow(ShadowedLight light, vec3 position, vec3 normal) {
    vec3 offset = position - light.place.xyz;
    offset += normal * (length(offset) * 4.0 / (float(LOCAL_SHADOW_SIZE) * light.lens.z));
    vec3 p = offset * mat3(light.right.xyz, light.up.xyz, light.forward.xyz);
    float layer = light.lens.w;
    if (light.up.w > 0.5) {
        vec3 size = abs(p);
        float axis = size.x >= max(size.y, size.z) ? 0.0 : size.y >= size.z ? 1.0 : 2.0;
        p = axis == 0.0 ? p.yzx : axis == 1.0 ? p.zxy : p;
        layer += 2.0 * axis + (p.z < 0.0 ? 1.0 : 0.0);
        p.xz *= sign(p.z);
    }
    float inverseDepth = 1.0 / max(p.z, 1e-3);
    vec2 uv = p.xy * (0.5 * light.lens.z * inverseDepth) + 0.5;
    float lit = texture(localShadows, vec4(uv, layer, light.lens.x + light.lens.y * inverseDepth));
    return mix(1.0, lit, light.right.w);
}

void AddShadowedLights(Surface s, vec3 flatNormal, inout Arrived sum) {
    int i = 0;
    do {
        ShadowedLight light = shadowedLights[i];
        vec3 color = light.color.rgb * LocalShadow(light, s.position, flatNormal);
        AddLocalLight(s, light.place, vec4(color, light.color.w), light.cone, sum);
    } while (++i < int(clusterScale.w));
}

// A wall sees some of the sky and of the ground as well as the horizon.
vec3 Ambient(float upward) {
    float above = 0.5 + 0.5 * upward;
    return mix(mix(ambientGround.rgb, ambientEquator.rgb, above), mix(ambientEquator.rgb, ambientSky.rgb, above), above);
}

// `flatNormal` is the normal before normal mapping, which keeps shadows off the surface that casts them.
Arrived GatherLights(Surface s, vec3 flatNormal) {
    Arrived sum = Arrived(Ambient(s.normal.y), vec3(0.0));
    vec3 sun = sunColor.rgb;
#ifdef SUN_SHADOW
    sun *= SunShadow(s.position, flatNormal);
#endif
    AddLight(s, sunDirection.xyz, sun, sum);
#ifdef CLUSTER_LIGHTS
    AddClusterLights(s, sum);
#endif
#ifdef LOCAL_SHADOWS
    AddShadowedLights(s, flatNormal, sum);
#endif
    return sum;
}
