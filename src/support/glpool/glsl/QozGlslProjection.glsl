// From the scene's space to clip space.

uniform mat4 projectionMatrix;
uniform mat4 cameraMatrixInverse;
uniform bool useFisheyeProjection;

// Equidistant: x and y become the angle from the line of sight, in radians, and -z the distance from the camera.
// The projection matrix of a fisheye camera is an orthographic one for this space.
vec4 QozGlsl_bendForFisheye(vec3 seen)
{
    float offAxis = length(seen.xy);
    vec2 angle = offAxis > 0. ? seen.xy / offAxis * atan(offAxis, -seen.z) : vec2(0.);
    return vec4(angle, -length(seen), 1.);
}

vec4 QozGlsl_projectPosition(vec4 position)
{
    vec4 seen = cameraMatrixInverse * position;
    return projectionMatrix * (useFisheyeProjection ? QozGlsl_bendForFisheye(seen.xyz) : seen);
}
