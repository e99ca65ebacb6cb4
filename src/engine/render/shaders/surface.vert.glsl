// Every mesh is drawn as instances; a lone object is one instance.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tangent;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 rowX;
layout(location = 6) in vec4 rowY;
layout(location = 7) in vec4 rowZ;

uniform vec2 tiling;

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vTangent;
out vec3 vColor;

void main() {
    vec4 local = vec4(position, 1.0);
    vPosition = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
    gl_Position = viewProjection * vec4(vPosition, 1.0);

    // The cofactor matrix carries normals through any scale, even a flattening one.
    mat3 cofactors = mat3(cross(rowY.xyz, rowZ.xyz), cross(rowZ.xyz, rowX.xyz), cross(rowX.xyz, rowY.xyz));
    float mirror = dot(rowX.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0;
    vNormal = Unit(normal * cofactors) * mirror;
    vTangent = vec4(Unit(tangent.xyz * mat3(rowX.xyz, rowY.xyz, rowZ.xyz)), tangent.w * mirror);
    vUv = uv * tiling;
    vColor = ToLinear(color.rgb);
}
