// The graphic, but for rounded holes.
const int mostHoles = 16;
const float cornerRadius = 14.0;  // pixels
const float edgeWidth = 2.0;      // pixels

uniform vec4 _Hollow[mostHoles];  // centre and half size, as shares of the screen
uniform float count;              // the first hole is drawn even at 0, which is how a lone highlight arrives

// In pixels; negative inside.
float DistanceTo(vec4 hole, vec2 screenSize) {
    vec2 halfSize = hole.zw * screenSize;
    float radius = min(cornerRadius, min(halfSize.x, halfSize.y));
    vec2 beyond = abs(screenUv - hole.xy) * screenSize - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

vec4 Pass0() {
    vec2 screenSize = 1.0 / fwidth(screenUv);
    float cover = 1.0;
    for (int i = 0; i < clamp(int(count), 1, mostHoles); ++i) {
        cover = min(cover, smoothstep(-edgeWidth, 0.0, DistanceTo(_Hollow[i], screenSize)));
    }
    return Source() * cover;
}
