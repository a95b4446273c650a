/*
 * Draws a frame in a fixed order: the world first, straight to the target or by way of temporary
 * textures when the main camera has running image effects, then the interface on top, and a last
 * flush. The painters share one batch and one atlas. Blit and the end of the effects meet in
 * Cover, which draws one texture over the current target with one or all passes of a material.
 */
#include "desktop/render/Renderer.h"

#include "desktop/render/CanvasPainter.h"
#include "desktop/render/DrawTarget.h"
#include "desktop/render/WorldPainter.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace horde {
namespace {

/// Beyond this many pages the atlas is mostly sizes and pictures that are no longer seen, and starts afresh.
constexpr int atlasPageBudget = 8;

glm::ivec2 ScreenSize() {
    return Input::Current().screenSize;
}

ImageEffect* AsRunningEffect(const std::unique_ptr<Component>& component) {
    return component->IsRunning() ? dynamic_cast<ImageEffect*>(component.get()) : nullptr;
}

}  // namespace

// The order matters: later members take references to earlier ones, and destruction runs in
// reverse.
struct Renderer::Parts {
    Atlas atlas;
    SpriteCache sprites{atlas};
    GlyphCache glyphs{atlas};
    Programs programs;
    Batch batch{atlas, programs};
    WorldPainter world{batch, sprites};
    CanvasPainter interface { batch, sprites, glyphs };
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {}

// It stands here because unique_ptr needs the complete Parts to delete it.
Renderer::~Renderer() = default;

int Renderer::DrawCalls() const {
    return parts->batch.drawCalls;
}

bool Renderer::Supports(const Shader& shader) {
    return !parts->programs.Passes(shader, SourceKind::Texture).empty();
}

void Renderer::DrawInto(Scene& scene, const RenderTexture* target) {
    parts->batch.drawCalls = 0;
    // The caches hold places in the atlas, so all three are emptied together, and before this
    // frame queues a quad that refers to them. Eight pages are still kept; the ninth triggers
    // this.
    if (parts->atlas.PagesInUse() > atlasPageBudget) {
        parts->sprites.Clear();
        parts->glyphs.Clear();
        parts->atlas.Clear();
    }

    const Camera* camera = Camera::Main();
    if (camera && std::ranges::any_of(camera->GetNode().Components(), AsRunningEffect)) {
        DrawWorldWithEffects(scene, *camera, target);
    } else {
        DrawWorld(scene, camera, target);
    }
    parts->interface.Draw();
    parts->batch.Flush();
}

void Renderer::DrawWorld(Scene& scene, const Camera* camera, const RenderTexture* target) {
    parts->batch.Begin(target, ScreenSize());
    const Color background = camera ? camera->background : Color{0, 0, 0};
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (camera) parts->world.Draw(scene, *camera, ScreenSize());
}

void Renderer::DrawWorldWithEffects(Scene& scene, const Camera& camera, const RenderTexture* target) {
    auto picture = RenderTexture::Temporary(ScreenSize().x, ScreenSize().y);
    auto reworked = RenderTexture::Temporary(ScreenSize().x, ScreenSize().y);
    DrawWorld(scene, &camera, picture.get());
    // The effects read this picture, so quads still waiting must reach it first.
    parts->batch.Flush();

    const auto& components = camera.GetNode().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        ImageEffect* effect = AsRunningEffect(components[i]);
        if (!effect) continue;
        // The swap keeps the latest result in `picture`. If an effect throws, there is no swap,
        // and the next effect gets the same input as the failed one.
        if (Guarded([&] { effect->OnRenderImage(*picture, *reworked); }, [&] { return effect->Describe(); })) {
            std::swap(picture, reworked);
        }
    }
    // An effect that blits leaves the batch on its own destination, so it is begun again on the
    // real target, where the interface follows.
    parts->batch.Begin(target, ScreenSize());
    Cover(*picture, nullptr, allPasses);
}

void Renderer::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material, int pass) {
    if (&source == &destination) Fail("a texture cannot be drawn into itself");
    parts->batch.Begin(&destination, {destination.Width(), destination.Height()});
    Cover(source, material, pass);
}

void Renderer::Cover(const RenderTexture& source, const Material* material, int pass) {
    // Plain has a single pass, so the number asked for is dropped along with the material.
    if (!material || !Supports(material->GetShader())) {
        material = &parts->programs.Plain();
        pass = allPasses;
    }
    std::list<Program>& passes = parts->programs.Passes(material->GetShader(), SourceKind::Texture);
    if (pass < allPasses || pass >= std::ssize(passes)) {
        Fail("the shader {} has no pass {}", material->GetShader().name, pass);
    }
    for (int number = 0; Program & program : passes) {
        // The counter advances only when one pass is wanted: for pass 1 of three it compares 0, 1
        // and 2, and draws the second.
        if (pass == allPasses || pass == number++) parts->batch.Cover(source, *material, program);
    }
}

Bitmap Renderer::Capture(Scene& scene) {
    const RenderTexture frame(ScreenSize().x, ScreenSize().y);
    DrawInto(scene, &frame);
    return ReadPixels(frame);
}

Bitmap Renderer::ReadPixels(const RenderTexture& texture) {
    Bitmap bitmap({texture.Width(), texture.Height()});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawTarget::Of(texture).framebuffer.Id());
    // Four bytes to a pixel meet OpenGL's default row alignment, so rows arrive without padding,
    // as the bitmap stores them.
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    return bitmap;
}

}  // namespace horde
