// Picks out the bright parts, blurs them across and up, and adds them to the picture.
const vec3 luma = vec3(0.299, 0.587, 0.114);

uniform float _LuminanceThreshold;
uniform float _BlurSize;  // pixels between two taps
uniform sampler2D _Bloom;

vec4 Pass0() {
    vec3 color = Source().rgb;
    float excess = (dot(color, luma) - _LuminanceThreshold) / max(1.0 - _LuminanceThreshold, 0.001);
    return vec4(color * clamp(excess, 0.0, 1.0), 1.0);
}

vec4 Blurred(vec2 direction) {
    vec2 tap = direction * _BlurSize;
    return (6.0 * Source() + 4.0 * (Source(tap) + Source(-tap)) + Source(2.0 * tap) + Source(-2.0 * tap)) / 16.0;
}

vec4 Pass1() { return Blurred(vec2(1.0, 0.0)); }
vec4 Pass2() { return Blurred(vec2(0.0, 1.0)); }

vec4 Pass3() { return Source() + vec4(texture(_Bloom, screenUv).rgb, 0.0); }
