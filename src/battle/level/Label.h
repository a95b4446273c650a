/// A floating damage number: one small mesh of quads cut from a glyph atlas, a badge behind and the characters in
/// front. Pooled; the entity manager creates, ticks and releases it. Showing one allocates nothing.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "framework/Entry.h"

namespace horde {

class MeshRenderer;
enum class Damage;
enum class DamageSkill;
struct FontData;

class Label final : public Entry {
public:
    static constexpr std::string_view RecycleName = "Label";
    /// Room for the longest amounts, such as "10.00k". A longer text is cut.
    static constexpr size_t maxCharacter = 6;

    /// Reads the glyph table from the text resource "font". A malformed record is an error.
    static void Init();

    /// A character or badge that the table lacks is an error.
    void Show(Vector3 position, Damage font, std::string_view content, DamageSkill blank);
    /// At the end of its life the label asks the entity manager to release it.
    void Tick(float delta);
    void SetAlpha(float alpha);
    /// Goes back to the pool.
    void Destroy();

    HORDE_MORE_FIELDS(Entry, render)

private:
    void InitMesh();
    void SetBlank(DamageSkill blank, float textWidth);
    void SetQuad(size_t quad, const FontData& glyph, float left, Vector2 size);
    void HideQuad(size_t quad);
    void Sample(float time);
    void UpdateRender(float scale, float alpha, float rise);

    MeshRenderer* render = nullptr;
    float timer = 0;
    Vector3 initPos;
};

}  // namespace horde
