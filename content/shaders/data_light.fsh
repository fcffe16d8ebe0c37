// The menus' circuit lines: as faint as their sprite, and bright where one of the five lights lies over them.
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform vec2 u_offset1;
uniform vec2 u_offset2;
uniform vec2 u_offset3;
uniform vec2 u_offset4;
uniform vec2 u_offset5;
varying vec2 v_texCoord;
varying vec4 v_color;

float light(vec2 offset) {
    return texture2D(u_mask, v_texCoord + offset).a;
}

void main() {
    float lit = light(u_offset1) + light(u_offset2) + light(u_offset3) + light(u_offset4) + light(u_offset5);
    gl_FragColor = texture2D(u_texture, v_texCoord) * min(v_color + lit, 1.0);
}
