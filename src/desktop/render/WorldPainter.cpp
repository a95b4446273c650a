/*
 * Paints one frame in three steps: it derives the view from the camera, gathers the running
 * drawables of the active nodes, then sorts and draws them. Each kind of drawable is projected to
 * screen pixels and goes to the batch as quads or triangles. Trails and polylines share a path:
 * their points go into `ribbon`, which DrawRibbon widens into a strip. `view` and `forward` are
 * set before anything is collected, since both the depths and the projections depend on them.
 */
#include "desktop/render/WorldPainter.h"

#include <glm/common.hpp>

#include "engine/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Scene.h"

namespace horde {
namespace {

/// In half widths: a sharper corner of a ribbon is blunted.
constexpr float longestMitre = 2;
// Ribbon points closer than this are merged, because the direction between two nearly equal points
// is mostly rounding noise and would twist the corner.
constexpr float shortestSegmentPixels = 0.1f;

/// Screen pixels for one pixel of the sprite, when it is drawn that large.
float Zoom(const Sprite* sprite, Vector2 screenPixels) {
    if (!sprite) return 1;
    // A sprite of 100 by 50 drawn over 200 by 150 pixels gives 2 and 3, so 3 is returned. The
    // absolute value keeps a negative size from giving a negative zoom.
    const Vector2 zoom = glm::abs(screenPixels) / sprite->size;
    return std::max(zoom.x, zoom.y);
}

/// From a corner of a ribbon's middle line to its left edge, in half widths. A missing neighbour is the corner itself.
Vector2 Mitre(Vector2 before, Vector2 corner, Vector2 after) {
    const Vector2 in = Normalized(corner - before);
    const Vector2 out = Normalized(after - corner);
    const Vector2 along = Normalized(in + out);
    // At an end of the ribbon one of the two directions comes from a zero vector, so the larger
    // dot product is taken. At a right angle the cosine is about 0.71 and the result about 1.41
    // half widths long, which keeps the ribbon's width through the turn. The floor of 1/2 caps it
    // at 2, reached when the line turns by 120 degrees.
    const float cosine = std::max({Dot(along, in), Dot(along, out), 1 / longestMitre});
    return Vector2(-along.y, along.x) / cosine;
}

}  // namespace

void WorldPainter::Draw(Scene& scene, const Camera& camera, glm::ivec2 screenSize) {
    const Affine& eye = camera.GetNode().LocalToWorld();
    // `orthographicSize` counts as half the visible height: on a screen 1000 pixels high, a size
    // of 5 gives 100 pixels per unit.
    const float pixelsPerUnit = static_cast<float>(screenSize.y) / (2 * camera.orthographicSize);
    // Normalizing drops any scale of the camera's node, so only `orthographicSize` sets the zoom.
    const Vector3 right = Normalized(eye.basis[0]) * pixelsPerUnit;
    const Vector3 up = Normalized(eye.basis[1]) * pixelsPerUnit;
    // Applying this takes the dot products with `right` and `up`. The origin must still be zero
    // here, because the next line uses the view to find the camera's own place in pixels and then
    // shifts that to the middle of the screen.
    view = {{right.x, up.x}, {right.y, up.y}, {right.z, up.z}, {}};
    view.origin = Vector2(screenSize) * 0.5f - view.Apply(eye.origin);
    forward = Normalized(eye.basis[2]);

    items.clear();
    for (const Node* root : scene.Roots()) Collect(*root, std::nullopt);
    // Lower orders come first. Within an order the depths are compared the other way round, so
    // depth 8 is drawn before depth 3. The tree index settles ties, which the sort alone would
    // leave in no fixed order.
    std::ranges::sort(items, [](const Item& a, const Item& b) {
        return std::tie(a.order, b.depth, a.treeIndex) < std::tie(b.order, a.depth, b.treeIndex);
    });
    for (const Item& item : items) {
        Guarded([&] { Draw(*item.drawable); }, [&] { return "drawing " + item.drawable->Describe(); });
    }
}

// Walks the tree with each node before its children; an inactive node hides its whole subtree.
// Below a template root everything sorts at that root's depth, so another object cannot slip
// between its parts by depth. A nested template root sets a new depth for its own subtree only, as
// the value is passed by copy.
void WorldPainter::Collect(const Node& node, std::optional<float> sharedDepth) {
    if (!node.ActiveSelf()) return;
    const auto ownDepth = [&] {
        const float depth = Dot(node.LocalToWorld().origin, forward);
        return std::isnan(depth) ? 0 : depth;  // NaN has no place in a sorted order
    };
    if (node.IsTemplateRoot()) sharedDepth = ownDepth();

    for (const auto& component : node.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (!drawable || !drawable->IsRunning() || drawable->kind == Drawable::Kind::Graphic) continue;
        const int order = drawable->sortingOrder + drawable->groupOrder;
        // `items.size()` is read before the item is added, so it numbers the items in tree order.
        items.push_back({order, sharedDepth ? *sharedDepth : ownDepth(), items.size(), drawable});
    }
    for (const Node* child : node.Children()) Collect(*child, sharedDepth);
}

void WorldPainter::Draw(const Drawable& drawable) {
    if (Paint::Of(drawable).Invisible()) return;
    // The casts are unchecked, so `kind` must match the object's real class.
    switch (drawable.kind) {
        case Drawable::Kind::Sprite: return DrawSprite(static_cast<const SpriteRenderer&>(drawable));
        case Drawable::Kind::Mesh: return DrawMesh(static_cast<const MeshRenderer&>(drawable));
        case Drawable::Kind::Particles: return DrawParticles(static_cast<const Particles&>(drawable));
        case Drawable::Kind::Trail: return DrawTrail(static_cast<const Trail&>(drawable));
        case Drawable::Kind::Polyline: return DrawPolyline(static_cast<const Polyline&>(drawable));
        case Drawable::Kind::Graphic: return;
    }
}

void WorldPainter::DrawSprite(const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.sprite;
    if (!sprite) return;
    const Projection projection = view.From(renderer.GetNode());
    // Puts the pivot at the node's origin: a size of 4 by 2 with its pivot at (0.5, 0.5) starts at
    // (-2, -1).
    const Rect area = Rect::FromSize(-sprite->pivot * renderer.Size(), renderer.Size());
    // Tested before the sprite is looked up, so one out of view asks nothing of the cache.
    if (!batch.Shows(projection, area)) return;

    const bool sliced = sprite->border > 0;
    // A sliced sprite keeps its border at its own size however far the middle stretches, so its
    // zoom follows the sprite's size and not the renderer's.
    const Vector2 screenPixels = projection.Scale() * (sliced ? sprite->WorldSize() : renderer.Size());
    const AtlasRegion& region = sprites.Get(sprite, Zoom(sprite, screenPixels));
    const Paint paint = Paint::Of(renderer);
    if (!sliced) return batch.AddQuad(projection, area, region, paint);

    quads.clear();
    // The border is given in units for the areas and as a share of the sprite for the uv: 20
    // pixels of a sprite 100 wide are 0.2.
    AppendSliced(quads, area, sprite->border / Sprite::pixelsPerUnit, sprite->border / sprite->size);
    for (const ImageQuad& quad : quads) batch.AddQuad(projection, quad.area, region, paint, quad.uv);
}

void WorldPainter::DrawMesh(const MeshRenderer& renderer) {
    const Mesh& mesh = renderer.mesh;
    const Projection projection = view.From(renderer.GetNode());
    // A mesh may stretch each triangle differently; this takes the sprite to be at its own size.
    const Vector2 scale = projection.Scale();
    const AtlasRegion& region = sprites.Get(renderer.sprite, std::max(scale.x, scale.y) / Sprite::pixelsPerUnit);
    const Paint paint = Paint::Of(renderer);

    const auto corner = [&](size_t place) {
        const auto index = static_cast<size_t>(mesh.triangles[place]);
        // A vertex index out of range throws here. The uv lists may be shorter than the vertices:
        // a missing `uv` reads as zero, a missing `uv2` as full strength.
        return Vertex{projection.Apply(mesh.vertices.at(index)),
                      region.At(index < mesh.uv.size() ? mesh.uv[index] : Vector2()),
                      paint.Faded(index < mesh.uv2.size() ? mesh.uv2[index].x : 1)};
    };
    // One or two indices left over at the end are ignored: 7 indices make 2 triangles.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        batch.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
}

void WorldPainter::DrawParticles(const Particles& particles) {
    const Projection projection = view.From(particles.GetNode());
    // One lookup serves all the particles, at the zoom for the common `size`, though each is drawn
    // at its own.
    const AtlasRegion& region =
        sprites.Get(particles.sprite, Zoom(particles.sprite, projection.Scale() * particles.size));
    const Paint paint = Paint::Of(particles);
    const auto draw = [&](const Particles::Particle& particle) {
        const Rect area = Rect::FromSize(particle.position - particle.size / 2, Vector2(particle.size));
        batch.AddQuad(projection, area, region, paint.Faded(particle.alpha));
    };
    particles.ForEachParticle(std::cref(draw));
}

void WorldPainter::DrawTrail(const Trail& trail) {
    ribbon.clear();
    for (const Trail::Point& point : trail.Points()) {
        // A point half a second old in a trail of 2 seconds has strength 0.75. Points are already
        // in world space, so the node's transform is left out.
        AddRibbonPoint(view.Apply(point.position), Clamp01(1 - (Clock::Time() - point.time) / trail.seconds));
    }
    DrawRibbon(trail, trail.width, false);
}

void WorldPainter::DrawPolyline(const Polyline& line) {
    const Projection projection = line.worldSpace ? view : view.From(line.GetNode());
    ribbon.clear();
    for (const Vector3& point : line.points) AddRibbonPoint(projection.Apply(point), 1);
    DrawRibbon(line, line.width, line.loop);
}

void WorldPainter::AddRibbonPoint(Vector2 position, float strength) {
    // The older point gives way, not the new one, so the ribbon still ends exactly at the last
    // point given.
    if (!ribbon.empty() && Distance(ribbon.back().position, position) < shortestSegmentPixels) ribbon.pop_back();
    ribbon.push_back({position, strength});
}

void WorldPainter::DrawRibbon(const Drawable& drawable, float width, bool closed) {
    const int count = static_cast<int>(ribbon.size());
    if (count < 2) return;
    // Uses the view's scale and not the node's, so scaling a node does not thicken its line.
    const float halfWidth = width * view.Scale().y / 2;
    const AtlasRegion& region = sprites.Get(drawable.sprite, 1);
    const Paint paint = Paint::Of(drawable);
    const int segments = closed ? count : count - 1;

    // With 4 points, a closed ribbon reads -1 as 3 and 4 as 0. An open one repeats its end point,
    // which is how Mitre expects a missing neighbour.
    const auto point = [&](int i) { return ribbon[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    const auto edges = [&](int i) {
        const auto [middle, strength] = point(i);
        const Vector2 side = Mitre(point(i - 1).position, middle, point(i + 1).position) * halfWidth * strength;
        // In a closed ribbon the last step returns to point 0 but has `along` 1, so the sprite
        // does not run backwards over the closing segment.
        const float along = static_cast<float>(i) / static_cast<float>(segments);
        return std::array{Vertex{middle - side, region.At({along, 0}), paint.Faded(strength)},
                          Vertex{middle + side, region.At({along, 1}), paint.Faded(strength)}};
    };
    // Neighbouring segments share the edge at their corner, so no gap opens between them.
    auto from = edges(0);
    for (int i = 1; i <= segments; ++i) {
        const auto to = edges(i);
        batch.AddTriangle(from[0], to[0], to[1]);
        batch.AddTriangle(from[0], to[1], from[1]);
        from = to;
    }
}

}  // namespace horde
