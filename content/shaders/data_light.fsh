// The menus' circuit lines: faint, and bright where the mask of one of the five lights lies over them.
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform vec2 u_offset1;
uniform vec2 u_offset2;
uniform vec2 u_offset3;
uniform vec2 u_offset4;
uniform vec2 u_offset5;
varying vec2 v_texCoord;
varying vec4 v_color;

const float UNLIT = 0.11;

float light(vec2 offset) {
    return texture2D(u_mask, v_texCoord + offset).a;
}

void main() {
    float lit = light(u_offset1) + light(u_offset2) + light(u_offset3) + light(u_offset4) + light(u_offset5);
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * min(UNLIT + lit, 1.0);
}
