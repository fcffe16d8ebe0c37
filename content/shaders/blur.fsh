// The blur behind dialogs. The samples lie close enough for linear filtering to fill the gaps between them; any wider
// apart and fine detail shows double.
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum; // Along each axis; at most MAX_SAMPLES.
varying vec2 v_texCoord;
varying vec4 v_color;

const int MAX_SAMPLES = 4;

void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i < MAX_SAMPLES; ++i) {
        for (int j = 0; j < MAX_SAMPLES; ++j) {
            vec2 place = (vec2(float(i), float(j)) * 2.0 + 1.0) / sampleNum - 1.0;
            vec2 falloff = max(1.0 - abs(place), 0.0);
            float weight = falloff.x * falloff.y;
            sum += texture2D(u_texture, v_texCoord + place * (blurRadius * 0.65) / resolution) * weight;
            total += weight;
        }
    }
    gl_FragColor = sum / total * v_color;
}
