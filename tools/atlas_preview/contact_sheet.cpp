/*
 * Draws a catalogue page of a theme's sprites in two passes and saves it as a PNG. The first pass
 * walks the manifest, filters by atlas and name, and lays out Cells and Headers while measuring
 * labels on a throwaway cairo context. That gives the page height, so the real surface is created
 * only afterwards. The second pass paints headers, then for each cell the backdrop, sprite, marks
 * and two label lines, and last the theme icon. Both passes share one SpritePainter and must use
 * the same label font, or the measured widths no longer fit.
 */
#include "tools/atlas_preview/contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <cairo.h>

#include "tools/atlas_preview/sprite_painter.h"
#include "tools/atlas_preview/svg_document.h"

namespace tools {

namespace {

// Layout distances in output pixels; options.scale does not affect them. LABEL_H has to hold both
// label lines, whose baselines lie 15 and 30 below the sprite, and HEADER_H holds a heading with
// its baseline 30 below the top.
constexpr double PAD = 18.0;
constexpr double LABEL_H = 34.0;
constexpr double HEADER_H = 54.0;
constexpr double MIN_CELL = 110.0;

// One sprite's place on the page, filled by the layout pass and read by the paint pass. The
// pointers refer into the manifest, so it must outlive the cells.
struct Cell {
    const themes::AtlasEntry* atlas = nullptr;
    const themes::SpriteEntry* sprite = nullptr;
    double x = 0, y = 0, w = 0, h = 0;  // sprite box
    // Full column width, at least w; the sprite box is centred in it.
    double cellW = 0;
};

struct Header {
    std::string text;
    double y = 0;
};

// World-space atlases (more than one pixel per unit) are labelled in units, the others in plain
// numbers with a 9-slice note where it applies.
std::string SizeText(const themes::AtlasEntry& atlas, const themes::SpriteEntry& s) {
    char buf[96];
    if (atlas.pixelsPerUnit > 1.0f) {
        std::snprintf(buf, sizeof buf, "%.4g x %.4g u", s.width, s.height);
    } else {
        std::snprintf(buf, sizeof buf, "%g x %g%s", s.width, s.height,
                      s.sliced() ? " 9-slice" : "");
    }
    return buf;
}

// Measures with whatever font is currently selected on cr, so select face and size first. It
// returns the advance, which includes side bearings, rather than the inked width.
double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip cuts the last row and column of squares: with w = 20 the third square covers 16 to
    // 24 and is trimmed at 20. The save and restore keep the clip from affecting later drawing.
    cairo_clip(cr);
    const double q = 8;
    for (int i = 0; i * q < w; ++i) {
        for (int j = 0; j * q < h; ++j) {
            const bool odd = (i + j) % 2;
            cairo_set_source_rgb(cr, odd ? 0.62 : 0.72, odd ? 0.62 : 0.72, odd ? 0.64 : 0.74);
            cairo_rectangle(cr, x + i * q, y + j * q, q, q);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Paints the area behind a sprite. An unknown kind, or "theme" when the tile cannot be drawn,
// falls back to the checkerboard.
void Backdrop(cairo_t* cr, SpritePainter& painter, const std::string& kind, double x, double y,
              double w, double h) {
    if (kind == "light" || kind == "dark") {
        const double v = kind == "light" ? 0.93 : 0.12;
        cairo_set_source_rgb(cr, v, v, v + 0.02);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    } else if (kind != "theme" ||
               !painter.Tile(cr, "Track.Other", "Background.Level", x, y, w, h)) {
        Checker(cr, x, y, w, h);
    }
}

void Marks(cairo_t* cr, const Cell& c, double scale) {
    const themes::SpriteEntry& s = *c.sprite;
    cairo_save(cr);
    cairo_set_line_width(cr, 1.0);
    if (s.sliced()) {
        const double dash[] = {4.0, 3.0};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_source_rgba(cr, 0.0, 0.9, 1.0, 0.9);
        // Borders are stored left, bottom, right, top in sprite pixels, so they need the sheet's
        // scale to line up with the drawn sprite. A zero border gets no line.
        const double l = s.border[0] * scale, b = s.border[1] * scale;
        const double r = s.border[2] * scale, t = s.border[3] * scale;
        if (l > 0) {
            cairo_move_to(cr, c.x + l, c.y);
            cairo_line_to(cr, c.x + l, c.y + c.h);
        }
        if (r > 0) {
            cairo_move_to(cr, c.x + c.w - r, c.y);
            cairo_line_to(cr, c.x + c.w - r, c.y + c.h);
        }
        if (t > 0) {
            cairo_move_to(cr, c.x, c.y + t);
            cairo_line_to(cr, c.x + c.w, c.y + t);
        }
        if (b > 0) {
            cairo_move_to(cr, c.x, c.y + c.h - b);
            cairo_line_to(cr, c.x + c.w, c.y + c.h - b);
        }
        cairo_stroke(cr);
        // Back to solid lines, otherwise the pivot cross below would be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    // Pivots are fractions with y pointing up while cairo's y points down, hence the flip: pivot y
    // 0.25 on a sprite 100 high lands 75 below its top edge.
    const double px = c.x + s.pivot[0] * c.w, py = c.y + (1.0 - s.pivot[1]) * c.h;
    cairo_set_source_rgba(cr, 1.0, 0.1, 0.6, 0.9);
    cairo_move_to(cr, px - 5, py);
    cairo_line_to(cr, px + 5, py);
    cairo_move_to(cr, px, py - 5);
    cairo_line_to(cr, px, py + 5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

bool RenderContactSheet(const themes::SpriteManifest& manifest, const themes::ThemeArtFolder& theme,
                        const std::filesystem::path& png, const ContactSheetOptions& options,
                        std::string* error, int* drawn) {
    // The painter carries the scale, so the sizes it reports during layout are already output
    // pixels.
    SpritePainter painter(manifest, theme, options.scale);
    // Measure on a scratch surface first: the page height depends on the layout.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* m = cairo_create(scratch);
    cairo_select_font_face(m, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m, 13);

    std::vector<Cell> cells;
    std::vector<Header> headers;
    const double pageW = options.pageWidth;
    double y = PAD;
    for (const themes::AtlasEntry& atlas : manifest.atlases()) {
        if (!options.atlas.empty() && atlas.name != options.atlas) continue;
        // An empty match is found in every name, so it keeps each atlas that has at least one
        // sprite. Atlases with no hit are skipped before their header takes up space.
        const bool any = std::any_of(
            atlas.sprites.begin(), atlas.sprites.end(),
            [&](const auto& s) { return s.name.find(options.match) != std::string::npos; });
        if (!any) continue;
        // The count is the atlas's full sprite total, even when the match filter shows fewer.
        headers.push_back({theme.themeName() + "  /  " + atlas.name + "  (" +
                               std::to_string(atlas.sprites.size()) + " sprites)",
                           y});
        y += HEADER_H;
        double x = PAD, rowH = 0;
        for (const themes::SpriteEntry& s : atlas.sprites) {
            if (!options.match.empty() && s.name.find(options.match) == std::string::npos) continue;
            Cell c;
            c.atlas = &atlas;
            c.sprite = &s;
            painter.Size(atlas.name, s.name, c.w, c.h);
            c.cellW = std::max(
                {c.w, MIN_CELL, TextWidth(m, s.name) + 4, TextWidth(m, SizeText(atlas, s)) + 4});
            // Wraps when the cell would cross the right margin. The x > PAD test keeps a cell
            // wider than the page from wrapping at the start of a row, which would only add an
            // empty row. With a width of 2200 and cells of 110, x advances by 128 and 17 cells
            // fit: the last ends at 2176, within the limit of 2182.
            if (x + c.cellW > pageW - PAD && x > PAD) {
                x = PAD;
                y += rowH + PAD;
                rowH = 0;
            }
            c.x = x + (c.cellW - c.w) / 2;
            c.y = y;
            // The tallest sprite plus its labels sets the row height; sprites are aligned at their
            // tops.
            rowH = std::max(rowH, c.h + LABEL_H);
            x += c.cellW + PAD;
            cells.push_back(c);
        }
        // Closes the last row, which the wrap branch never adds to y.
        y += rowH + PAD * 2;
    }
    // the theme's display icon, which lives beside the atlases
    const std::filesystem::path iconFile = theme.folder() / "Icon.svg";
    SvgDocument icon;
    // The filters are tested before Load, so the file is read only when the icon is wanted. A
    // failed load just leaves the icon out.
    const bool showIcon = options.atlas.empty() &&
                          (options.match.empty() ||
                           std::string("Icon.svg").find(options.match) != std::string::npos) &&
                          icon.Load(iconFile);
    // Taken before y moves on: the icon starts right under its own header.
    const double iconY = y + HEADER_H;
    if (showIcon) {
        headers.push_back({theme.themeName() + "  /  Icon.svg (display icon)", y});
        y += HEADER_H + icon.height() * options.scale + PAD * 2;
    }
    cairo_destroy(m);
    cairo_surface_destroy(scratch);

    // Dropping the fraction of y costs less than a pixel of the bottom margin. When nothing
    // matches, y is still PAD and the page is a blank strip 18 pixels high.
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pageW),
                                                       static_cast<int>(y));
    cairo_t* cr = cairo_create(page);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    for (const Header& h : headers) {
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_move_to(cr, PAD, h.y + 30);
        cairo_show_text(cr, h.text.c_str());
    }
    int count = 0;
    for (const Cell& c : cells) {
        // the backdrop spans the whole cell, so thin sprites still sit on something
        const double bw = std::max(c.w, 24.0), bh = std::max(c.h, 24.0);
        // Sprites under 24 pixels get a centred 24 pixel backdrop: one 4 wide has its backdrop
        // start 10 to the left.
        Backdrop(cr, painter, options.backdrop, c.x - (bw - c.w) / 2, c.y - (bh - c.h) / 2, bw, bh);
        const themes::SpriteEntry& s = *c.sprite;
        // Draw is given the pivot's position, so the pivot offset is added to the box corner, with
        // y flipped as in Marks.
        const bool ok = painter.Draw(cr, c.atlas->name, s.name, c.x + s.pivot[0] * c.w,
                                     c.y + (1.0 - s.pivot[1]) * c.h);
        if (ok) {
            ++count;
            if (options.marks) Marks(cr, c, options.scale);
        } else {
            cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
            cairo_set_line_width(cr, 3);
            cairo_rectangle(cr, c.x, c.y, c.w, c.h);
            cairo_stroke(cr);
        }
        // The headers left the font bold at 22. Labels go back to the face and size used for
        // measuring, so they fit their cells.
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 13);
        const double cx = c.x + c.w / 2;
        const std::string size = SizeText(*c.atlas, s);
        cairo_set_source_rgb(cr, ok ? 0.95 : 1.0, ok ? 0.95 : 0.4, ok ? 0.95 : 0.4);
        cairo_move_to(cr, cx - TextWidth(cr, s.name) / 2, c.y + c.h + 15);
        cairo_show_text(cr, s.name.c_str());
        cairo_set_source_rgb(cr, 0.6, 0.65, 0.7);
        cairo_move_to(cr, cx - TextWidth(cr, size) / 2, c.y + c.h + 30);
        cairo_show_text(cr, size.c_str());
    }
    if (showIcon) {
        const double w = icon.width() * options.scale, h = icon.height() * options.scale;
        Backdrop(cr, painter, options.backdrop, PAD, iconY, w, h);
        icon.Render(cr, PAD, iconY, w, h);
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(page, png.string().c_str());
    cairo_surface_destroy(page);
    if (status != CAIRO_STATUS_SUCCESS) {
        if (error) *error = "cannot write " + png.string() + ": " + cairo_status_to_string(status);
        return false;
    }
    // Written on success only. It counts sprites that drew, not red boxes or the icon.
    if (drawn) *drawn = count;
    return true;
}

}  // namespace tools
