uniform sampler2D baseMap;
uniform vec4 emission;

in vec2 vUv;
in vec4 vColor;
out vec4 result;

void main() {
    vec4 texel = texture(baseMap, vUv);
    float alpha = vColor.a * texel.a;
    result = vec4(vColor.rgb * ToLinear(texel.rgb) * alpha, alpha * emission.w);
}
