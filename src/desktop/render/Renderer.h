/// The graphics port on OpenGL ES 3: the main camera's picture, its image effects, then the interface. A Window must
/// be open for as long as it lives.
#pragma once

#include <memory>

#include "desktop/render/Bitmap.h"
#include "engine/ports/Ports.h"

namespace horde {

class Camera;

class Renderer final : public GraphicsPort {
public:
    Renderer();
    ~Renderer() override;

    void Draw(Scene& scene) override { DrawInto(scene, nullptr); }
    bool SupportsImageEffects() override { return true; }
    bool Supports(const Shader& shader) override;
    void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material, int pass) override;

    /// Draws a frame into memory instead of the window.
    Bitmap Capture(Scene& scene);
    Bitmap ReadPixels(const RenderTexture& texture);

    /// Those of the last frame.
    int DrawCalls() const;

private:
    struct Parts;

    /// The null target is the window.
    void DrawInto(Scene& scene, const RenderTexture* target);
    void DrawWorld(Scene& scene, const Camera* camera, const RenderTexture* target);
    void DrawWorldWithEffects(Scene& scene, const Camera& camera, const RenderTexture* target);
    void Cover(const RenderTexture& source, const Material* material, int pass);

    std::unique_ptr<Parts> parts;
};

}  // namespace horde
