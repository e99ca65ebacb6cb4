layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 5) in vec4 rowX;
layout(location = 6) in vec4 rowY;
layout(location = 7) in vec4 rowZ;

uniform mat4 lightProjection;
uniform vec2 tiling;

out vec2 vUv;

void main() {
    vec4 local = vec4(position, 1.0);
    gl_Position = lightProjection * vec4(dot(rowX, local), dot(rowY, local), dot(rowZ, local), 1.0);
    vUv = uv * tiling;
}
