#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <cairo.h>

#include "themes/art/sprite_manifest.h"
#include "themes/art/theme_art_folder.h"
#include "tools/atlas_preview/svg_document.h"

namespace tools {

// Draws one theme's sprites onto a cairo context the way the game places them: by pivot, turned
// about it, sliced by their 9-slice borders, or repeated as tiles. Output pixels per SVG pixel is
// `scale` (1 = the full-size atlas, 0.5 = the half-size one). Observes manifest and theme, which
// must outlive it; parsed documents and rasters are cached per sprite.
class SpritePainter {
  public:
    SpritePainter(const themes::SpriteManifest& manifest, const themes::ThemeArtFolder& theme,
                  double scale);
    ~SpritePainter();
    SpritePainter(const SpritePainter&) = delete;
    SpritePainter& operator=(const SpritePainter&) = delete;

    double scale() const { return scale_; }
    const themes::SpriteEntry* Entry(std::string_view atlas, std::string_view name) const;
    // Output size in pixels of a sprite drawn at its own size.
    bool Size(std::string_view atlas, std::string_view name, double& w, double& h) const;

    // Pivot at (x, y) output pixels, turned `degrees` anticlockwise as seen on screen, grown by
    // `grow`. False (nothing drawn) when the theme lacks the sprite or it does not parse.
    bool Draw(cairo_t* cr, std::string_view atlas, std::string_view name, double x, double y,
              double degrees = 0.0, double grow = 1.0, double alpha = 1.0);
    // How light the sprite is at (u, v), 0..1 from its top-left corner: 0 black or transparent,
    // 1 white. Lets a picture choose a caption colour that reads on the theme's art.
    double Lightness(std::string_view atlas, std::string_view name, double u, double v);
    // A sliced sprite stretched over the rectangle; its corners keep their size.
    bool DrawSliced(cairo_t* cr, std::string_view atlas, std::string_view name, double x, double y,
                    double w, double h);
    // The rectangle filled with the sprite repeated at its own size from (x, y).
    bool Tile(cairo_t* cr, std::string_view atlas, std::string_view name, double x, double y,
              double w, double h);

  private:
    const themes::SpriteManifest& manifest_;
    const themes::ThemeArtFolder& theme_;
    double scale_;
    std::map<std::string, std::unique_ptr<SvgDocument>> docs_;
    std::map<std::string, cairo_surface_t*> rasters_;

    float PixelsPerUnit(std::string_view atlas) const;
    const SvgDocument* Doc(std::string_view atlas, std::string_view name);
    cairo_surface_t* Raster(std::string_view atlas, std::string_view name, double grow = 1.0);
};

}  // namespace tools
