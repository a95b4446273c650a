// Draws the graphic as it is, until its alpha is 0.01: that is the signal to draw it grey and opaque.
const float signalAlpha = 0.01;
const vec3 luma = vec3(0.299, 0.587, 0.114);

vec4 Pass0() {
    vec4 color = Source();
    if (abs(tint.a - signalAlpha) > 0.0005) return color;
    color *= tint / tint.a;
    tint = vec4(1.0);
    return vec4(vec3(dot(color.rgb, luma)), color.a);
}
