// Sinks a picture into the blue dark of the panels.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * vec4(0.34, 0.42, 0.54, 1.0);
}
