// Particles, ribbons and text: unlit quads that arrive in place.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec4 baseColor;
uniform vec4 emission;  // w: 0 when the effect only adds light

out vec2 vUv;
out vec4 vColor;
out vec3 vRoof;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vRoof = (roofMatrix * vec4(position, 1.0)).xyz;
    vec3 own = ToLinear(color.rgb) * baseColor.rgb + emission.rgb;
    vColor = vec4(mix(fog.rgb * emission.w, own, Visibility(dot(position, position))), color.a * baseColor.a);
}
