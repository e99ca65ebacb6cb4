uniform sampler2D baseMap;
uniform sampler2DShadow roofs;
uniform vec4 emission;

in vec2 vUv;
in vec4 vColor;
in vec3 vRoof;
out vec4 result;

void main() {
    vec4 texel = texture(baseMap, vUv);
    float alpha = vColor.a * texel.a;
#ifdef OUTDOORS_ONLY
    alpha *= texture(roofs, vRoof);
#endif
    result = vec4(vColor.rgb * ToLinear(texel.rgb) * alpha, alpha * emission.w);
}
