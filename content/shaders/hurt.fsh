// A hit: the picture flares as if overexposed, so its dark outlines keep it readable.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(min(color.rgb * 2.6 + vec3(0.3, 0.16, 0.1) * color.a, color.a), color.a);
}
