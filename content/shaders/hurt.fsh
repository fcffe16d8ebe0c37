// A hit: the picture flares towards white, and keeps enough of its shading to stay readable.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(mix(color.rgb, vec3(1.0, 0.93, 0.9) * color.a, 0.6), color.a);
}
