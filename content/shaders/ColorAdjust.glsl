// Brightness, then saturation, then contrast. Each changes nothing at 1.
const vec3 luma = vec3(0.299, 0.587, 0.114);

uniform float _Brightness;
uniform float _Saturation;
uniform float _Contrast;

vec4 Pass0() {
    vec4 source = Source();
    vec3 color = source.rgb * _Brightness;
    color = mix(vec3(dot(color, luma)), color, _Saturation);
    color = mix(vec3(0.5 * source.a), color, _Contrast);
    return vec4(clamp(color, 0.0, source.a), source.a);
}
