#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "engine/render/renderable.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

class Graphic;
class RectTransform;
struct UiDrawContext;

// The root of a UI tree, laid out on the 1440 × 2560 reference screen.
//
// A root canvas (one with no canvas above it) covers the game area: its scale factor is
// ((screen width / 1440) + (screen height / 2560)) × 0.5 screen pixels per canvas unit, its
// rectangle the game area divided by that factor (exactly 1440 × 2560 on a 9:16 area), and
// its object's Transform is set to map canvas units to screen pixels (origin at the game
// area's centre). Everything below it is in canvas units, y up.
//
// A canvas below another canvas is laid out like any element but draws its subtree in its
// own sorting layer and order (a modal over the screen it belongs to).
//
// Drawing: in its layer and order, in hierarchy order (a later sibling over an earlier one),
// each graphic with the alpha of the canvas groups above it and clipped by the rect masks
// above it. Inactive objects and disabled graphics are skipped, and so is the subtree of a
// nested canvas, which draws itself.
//
// The canvas registers with the runtime's UI system (created on first use) while enabled.
class Canvas : public render::RenderableComponent {
  public:
    static constexpr float REFERENCE_WIDTH = 1440.0f;
    static constexpr float REFERENCE_HEIGHT = 2560.0f;
    // Screen pixels per canvas unit for a game area of that size.
    static float ScaleFactorFor(float screenWidth, float screenHeight) {
        return (screenWidth / REFERENCE_WIDTH + screenHeight / REFERENCE_HEIGHT) * 0.5f;
    }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The camera the game ties the canvas to (the main camera by default); only used to
    // convert world units to canvas units (particles under a canvas fall with world gravity).
    void SetWorldCamera(render::Camera* camera);
    render::Camera* worldCamera() const;
    // Canvas units per world unit: the canvas height over the camera's visible height, or
    // over 5 units (the level camera) without a camera.
    float canvasUnitsPerWorldUnit() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen pixels per canvas unit (that of the root canvas).
    float scaleFactor() const;
    RectTransform& rectTransform();

    // Places a root canvas on the current game area and lays out its whole tree; a nested
    // canvas lays out its own tree. Called by the UI system before input is routed and by
    // the canvas before it draws; call it after building a screen to read layout at once.
    void Refresh();

    void CollectDrawItems(const render::RenderContext& context, render::DrawList& out) override;

    // Graphics under a screen point that take touches, with the sort key of each: sorting
    // layer value, order in layer, the canvas's place among canvases (the one enabled later
    // draws later) and the place in hierarchy order. The UI system merges the hits of all
    // canvases and puts the topmost first.
    struct Hit {
        Graphic* graphic;
        int sortingLayer;
        int sortingOrder;
        int canvasIndex;
        int depth;
    };
    void Raycast(Vec2 screen, int sortingLayerValue, int canvasIndex, std::vector<Hit>& out);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DrawObject(Object& object, UiDrawContext& context, bool isSelf);
    void RaycastObject(Object& object, Vec2 screen, const Hit& key, int& depth,
                       std::vector<Hit>& out);
    // The alpha and clip a nested canvas inherits from groups and masks above it.
    void InheritedState(UiDrawContext& context) const;

    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    WeakRef<render::Camera> camera_;
    bool hasCamera_ = false;
    float scaleFactor_ = 0.5f;
    RectTransform* rect_ = nullptr;
};

}  // namespace engine::ui
