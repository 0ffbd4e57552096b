#pragma once
// OnDemandPainter: the headless run's painter. Nobody sees a headless frame, only the pictures
// a run writes, so the frame system's drawing passes over it (layout, visibility and the
// textures it makes still happen) and a picture paints the state of its moment first. A run
// at a tall phone's size would otherwise spend most of its time filling pixels nobody reads.
#include <functional>
#include <memory>

#include "engine/draw/Painter.h"

namespace app {

class OnDemandPainter : public engine::Painter {
public:
    explicit OnDemandPainter(engine::Painter& target) : target_(target) {}

    // What paints the current state (the draw system's drawNow).
    void setRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

    engine::PixelSize size() const override { return target_.size(); }
    void setResolution(int width, int height) override { target_.setResolution(width, height); }
    engine::TextureId loadTexture(const std::string& file) override { return target_.loadTexture(file); }
    engine::TextureId createTexture(int width, int height, const std::uint8_t* rgba) override {
        return target_.createTexture(width, height, rgba);
    }
    void destroyTexture(engine::TextureId texture) override { target_.destroyTexture(texture); }
    engine::PixelSize textureSize(engine::TextureId texture) const override { return target_.textureSize(texture); }
    std::size_t textureBytes(engine::TextureId texture) const override { return target_.textureBytes(texture); }
    std::vector<engine::CacheSize> cacheSizes() const override { return target_.cacheSizes(); }

    bool drawsNow() const override { return painting_; }
    void clear(engine::Color color) override {
        if (painting_) target_.clear(color);
    }
    void drawImage(engine::TextureId texture, const engine::ImageDraw& draw) override {
        if (painting_) target_.drawImage(texture, draw);
    }
    void drawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices) override {
        if (painting_) target_.drawTriangles(texture, vertices, indices);
    }
    void setClip(const engine::PixelRect* rect) override {
        if (painting_) target_.setClip(rect);
    }
    void present() override {}
    std::vector<std::uint8_t> readPixels() override;
    bool savePng(const std::string& file) override;

private:
    void paint();

    engine::Painter& target_;
    std::function<void()> repaint_;
    bool painting_ = false;
};

}  // namespace app
