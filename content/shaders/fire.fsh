// A shot: the picture is lit by the warm light of its own muzzle.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(min(color.rgb + vec3(0.45, 0.3, 0.08) * color.a, 1.0), color.a);
}
