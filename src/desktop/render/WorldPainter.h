/// Turns what a camera sees into triangles, from back to front.
#pragma once

#include "desktop/render/Batch.h"
#include "desktop/render/SpriteCache.h"
#include "engine/ui/Image.h"

namespace horde {

class Camera;
class MeshRenderer;
class Particles;
class Polyline;
class Scene;
class SpriteRenderer;
class Trail;

class WorldPainter {
public:
    WorldPainter(Batch& batch, SpriteCache& sprites) : batch(batch), sprites(sprites) {}

    void Draw(Scene& scene, const Camera& camera, glm::ivec2 screenSize);

private:
    struct Item {
        int order;
        float depth;
        size_t treeIndex;
        const Drawable* drawable;
    };
    struct RibbonPoint {
        Vector2 position;  // pixels
        float strength;    // the share of the full width and alpha
    };

    void Collect(const Node& node, std::optional<float> sharedDepth);
    void Draw(const Drawable& drawable);
    void DrawSprite(const SpriteRenderer& renderer);
    void DrawMesh(const MeshRenderer& renderer);
    void DrawParticles(const Particles& particles);
    void DrawTrail(const Trail& trail);
    void DrawPolyline(const Polyline& line);
    void AddRibbonPoint(Vector2 position, float strength);
    void DrawRibbon(const Drawable& drawable, float width, bool closed);

    Batch& batch;
    SpriteCache& sprites;
    Projection view;
    Vector3 forward;

    // Kept between frames for their memory only.
    std::vector<Item> items;
    std::vector<ImageQuad> quads;
    std::vector<RibbonPoint> ribbon;
};

}  // namespace horde
