// A hit: the picture glows like hot metal, its dark parts red and its light ones orange. Outlines stay dark and the
// glow never reaches white, so that a robot under steady fire keeps its shape and its side, on a pale floor too.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    vec3 plain = color.rgb / max(color.a, 0.01);
    float lightness = dot(plain, vec3(0.4, 0.45, 0.15));
    vec3 glow = mix(vec3(1.0, 0.08, 0.04), vec3(1.0, 0.66, 0.2), lightness * lightness);
    gl_FragColor = vec4(mix(plain, glow * smoothstep(0.06, 0.36, lightness), 0.8) * color.a, color.a);
}
