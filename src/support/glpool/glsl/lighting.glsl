// The scene's lights, as they fall on a fragment. Positions and directions are in the scene's space.

const int maximumLightCount = 20;

struct PointLight {
    vec4 color;
    float brightness;
    vec3 position;
    float range;
    float sharpness;
};

struct SpotLight {
    vec4 color;
    float brightness;
    vec3 position;
    vec3 direction;
    float cone;
    float range;
    float sharpness;
};

uniform vec3 cameraPosition;
uniform vec4 ambientColor;
uniform float ambientBrightness;
uniform PointLight pointLights[maximumLightCount];
uniform int pointLightCount;
uniform SpotLight spotLights[maximumLightCount];
uniform int spotLightCount;

varying vec4 vertexPosition;
varying mat3 vertexPlaneToWorld;

// 0 beyond the limit. The sharper, the later it starts to fall from 1.
float lightFalloff(float value, float limit, float sharpness)
{
    return 1. - smoothstep(limit * sharpness - .0001, limit, value);
}

void addLight(vec3 light, vec3 toLight, vec3 normal, float specularPower, inout vec3 diffuse, inout vec3 specular)
{
    float incidence = dot(normal, toLight);
    if (incidence <= 0.)
        return;
    vec3 toCamera = normalize(cameraPosition - vertexPosition.xyz);
    diffuse += light * incidence;
    specular += light * pow(max(dot(reflect(-toLight, normal), toCamera), .000001), specularPower);
}

// `surfaceNormal` is in the surface's own frame, where (0, 0, 1) stands upright on it.
void calculateLighting(float specularPower, vec3 surfaceNormal, inout vec3 ambient, inout vec3 diffuse,
                       inout vec3 specular)
{
    ambient += ambientColor.rgb * ambientBrightness;

    // A mesh without normals takes the ambient light only.
    vec3 normal = vertexPlaneToWorld * surfaceNormal;
    normal /= max(length(normal), .000001);

    for (int i = 0; i < pointLightCount && i < maximumLightCount; ++i) {
        PointLight light = pointLights[i];
        vec3 toLight = light.position - vertexPosition.xyz;
        float strength = light.brightness * lightFalloff(length(toLight), light.range, light.sharpness);
        addLight(light.color.rgb * strength, normalize(toLight), normal, specularPower, diffuse, specular);
    }

    for (int i = 0; i < spotLightCount && i < maximumLightCount; ++i) {
        SpotLight light = spotLights[i];
        vec3 toLight = light.position - vertexPosition.xyz;
        float offAxis = acos(clamp(dot(-normalize(toLight), normalize(light.direction)), -1., 1.));
        float strength = light.brightness * lightFalloff(length(toLight), light.range, light.sharpness)
                       * lightFalloff(offAxis, light.cone / 2., light.sharpness);
        addLight(light.color.rgb * strength, normalize(toLight), normal, specularPower, diffuse, specular);
    }
}

// How a surface of that colour and highlight looks in the light.
vec4 shadeSurface(vec4 color, vec4 specularColor, float specularPower, vec3 surfaceNormal)
{
    vec3 ambient = vec3(0.), diffuse = vec3(0.), specular = vec3(0.);
    calculateLighting(specularPower, surfaceNormal, ambient, diffuse, specular);
    return vec4((ambient + diffuse) * color.rgb + specular * specularColor.rgb * specularColor.a, color.a);
}
