// A Gaussian blur in two passes, across and up, of five binomial taps each.
uniform float _BlurSize;  // pixels between two taps

vec4 Blurred(vec2 direction) {
    vec2 tap = direction * _BlurSize;
    return (6.0 * Source() + 4.0 * (Source(tap) + Source(-tap)) + Source(2.0 * tap) + Source(-2.0 * tap)) / 16.0;
}

vec4 Pass0() { return Blurred(vec2(1.0, 0.0)); }
vec4 Pass1() { return Blurred(vec2(0.0, 1.0)); }
