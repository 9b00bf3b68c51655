/*
 * Paints mock game screens from a theme's sprites at fixed positions and saves one of them, or a
 * region of it, as a PNG. RenderMockup sets up a cairo context whose units are pixels of a 1440 x
 * 2560 reference screen, then calls the function for the chosen screen. The coordinates below are
 * in those pixels, except the LEVEL table, which uses world units converted by WorldX and WorldY.
 * Calls run back to front, so their order decides what covers what. Draw places a sprite at a
 * point, while DrawSliced and Tile fill a box given by its top left corner and size.
 */
#include "tools/atlas_preview/level_mockup.h"

#include <cstdio>
#include <string_view>

#include <cairo.h>

#include "tools/atlas_preview/sprite_painter.h"

namespace tools {

namespace {

constexpr double SCREEN_W = 1440.0;
constexpr double SCREEN_H = 2560.0;
constexpr double PX_PER_UNIT = 512.0;  // reference pixels per world unit: 2560 / 5

const char* const TC = "Track.Components";
const char* const TO = "Track.Other";
const char* const TP = "Track.Planks";
const char* const UI = "UI";

// A world sprite: centre of the camera at (0, 0), y up, degrees anticlockwise.
struct Placed {
    // Plain pointers suffice because the table holds only string constants.
    const char* atlas;
    const char* name;
    double x, y, degrees;
};

// Table order is paint order. Stacked parts share a position and run from bottom to top: at (0.18,
// -0.55) the attachment comes first, then the peg, the switch and, much later, the selector.
// Moving a row changes what hides what.
const Placed LEVEL[] = {
    {TC, "Spawner", -0.62, 1.78, 0},
    {TP, "Plank.Long", -0.42, 1.12, -12},
    {TP, "Plank.Medium", 0.62, 0.55, 14},
    {TP, "Plank.Short", -0.95, -0.15, -10},
    {TP, "Wall.Short", 1.22, 0.1, 0},
    {TP, "Plank.Curve", -1.3, -1.05, 0},
    {TP, "Plank.Bolt", -0.8, 1.2, 0},
    {TC, "Peg", -0.35, 0.25, 0},
    {TC, "Peg", -0.15, 0.25, 0},
    {TC, "Peg", 0.05, 0.25, 0},
    {TC, "Peg", -0.25, 0.08, 0},
    {TC, "Peg", -0.05, 0.08, 0},
    {TC, "Jewel.1", 0.1, 0.85, 0},
    {TC, "ExtraRun.1", -0.95, 0.55, 0},
    {TC, "ExtraRun.3", -0.75, 0.55, 0},
    {TC, "MarbleButton.Red", 0.95, 0.97, -14},
    {TC, "Platform.Red", 0.75, -0.35, 0},
    {TC, "Platform.Yellow", -0.2, -1.95, 0},
    {TC, "Attachment", 0.18, -0.55, 0},
    {TC, "Peg.Switch", 0.18, -0.55, 0},
    {TC, "Switch.TwoSided", 0.18, -0.55, -20},
    {TC, "Attachment", -0.55, -0.75, 0},
    {TC, "Attachment.Target", -0.55, -0.75, 0},
    {TC, "Attachment", 0.95, -1.0, 0},
    {TC, "Redirector", 0.95, -1.0, 0},
    {TC, "Peg.Switch", -0.2, -1.2, 0},
    {TC, "Switch.OneSided", -0.2, -1.2, 18},
    {TC, "Switch.OneSided.Weight", -0.38, -1.14, 18},
    {TC, "Trap", 0.5, -1.5, -18.4},
    {TC, "Plus.1", 0.75, 1.55, 0},
    {TC, "Step", 1.05, -1.75, 0},
    {TC, "Cup.Yellow", -0.85, -1.65, 0},
    {TC, "Cup.Red", 0.45, -2.05, 0},
    {TC, "Ball.Yellow", -0.66, 1.82, 0},
    {TC, "Ball.Red", -0.5, 1.84, 0},
    {TC, "Ball.Yellow", -0.28, 1.16, 0},
    {TC, "Ball.Red", 0.78, 0.72, 0},
    {TC, "Ball.Chrome", -1.0, 0.05, 0},
    {TO, "Selector", 0.18, -0.55, 0},
    {TO, "Rotator", 0.38, -0.35, 0},
    {TO, "Arrow", -0.95, 1.55, -30},
    {TO, "Pointer", -0.5, -0.82, 0},
    {TO, "Particle.Star", 0.25, 0.95, 0},
    {TO, "Particle.Spark", 0.0, 0.72, 20},
};

// World x 0 is the middle of the screen: -0.62 becomes 720 - 317.44 = 402.56. The visible range is
// about -1.41 to 1.41.
double WorldX(double x) {
    return SCREEN_W / 2 + x * PX_PER_UNIT;
}
// Flips the axis, since world y points up and cairo's points down: 1.78 becomes 1280 - 911.36 =
// 368.64. The visible range is -2.5 to 2.5.
double WorldY(double y) {
    return SCREEN_H / 2 - y * PX_PER_UNIT;
}

// Draws one line of text around (x, y), or starting at x when centred is false. It changes the
// context's font and colour and does not restore them.
void Text(cairo_t* cr, const char* text, double x, double y, double size, double r, double g,
          double b, bool centred = true) {
    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_set_source_rgb(cr, r, g, b);
    // Cairo places text by its baseline, so half the inked height is added to bring the middle of
    // the glyphs to y. Letters that reach below the baseline shift the result slightly.
    cairo_move_to(cr, centred ? x - e.x_advance / 2 : x, y + e.height / 2);
    cairo_show_text(cr, text);
}

// The top bar shared by the level and menu screens. The bar goes first, because the buttons and
// counters lie on it.
void Header(cairo_t* cr, SpritePainter& p) {
    p.DrawSliced(cr, UI, "UI.HeaderBar", 0, 0, SCREEN_W, 220);
    p.Draw(cr, UI, "UI.Button.Round", 110, 95);
    p.Draw(cr, UI, "UI.Icon.Back", 110, 89, 0, 0.8);
    p.DrawSliced(cr, UI, "UI.Counter", 260, 50, 300, 100);
    p.Draw(cr, UI, "UI.Icon.Coin", 290, 100, 0, 0.8);
    Text(cr, "x 1,250", 440, 100, 44, 1, 1, 1);
    p.DrawSliced(cr, UI, "UI.Counter", 600, 50, 260, 100);
    p.Draw(cr, UI, "UI.Icon.Star", 630, 100, 0, 0.8);
    Text(cr, "x 27", 760, 100, 44, 1, 1, 1);
    p.Draw(cr, UI, "UI.Button.Round", 1130, 95);
    p.Draw(cr, UI, "UI.Icon.Skip", 1130, 89, 0, 0.8);
    p.Draw(cr, UI, "UI.Button.Round", 1330, 95);
    p.Draw(cr, UI, "UI.Icon.Theme", 1330, 89, 0, 0.8);
}

// Background, side frames, world sprites, then header and bottom panel, so the interface covers
// any world sprite that reaches under it.
void LevelScreen(cairo_t* cr, SpritePainter& p) {
    p.Tile(cr, TO, "Background.Level", 0, 0, SCREEN_W, SCREEN_H);
    p.Draw(cr, TO, "Background.Glow", SCREEN_W * 0.35, SCREEN_H * 0.3, 0, 3.0);
    // Five tiles of 512 fill the 2560 height exactly; the last starts at 2048.
    for (double y = 0; y < SCREEN_H; y += 512) {
        p.Tile(cr, TO, "Frame.Side", 0, y, 64, 512);
        p.Tile(cr, TO, "Frame.Side", SCREEN_W - 64, y, 64, 512);
    }
    for (const Placed& s : LEVEL) {
        p.Draw(cr, s.atlas, s.name, WorldX(s.x), WorldY(s.y), s.degrees);
        // The reflection goes on right after its ball, so a later sprite can cover both. It is
        // drawn without the ball's angle, so it would stay upright on a turned ball. The dot in
        // the prefix limits this to the Ball family.
        if (std::string_view(s.name).starts_with("Ball.")) {
            p.Draw(cr, TC, "Ball.Reflection", WorldX(s.x), WorldY(s.y));
        }
    }
    Header(cr, p);
    // inventory and run controls along the bottom
    p.DrawSliced(cr, UI, "UI.Panel", 20, SCREEN_H - 380, SCREEN_W - 40, 360);
    const char* pieces[] = {"Inventory.Switch.TwoSided", "Inventory.Switch.OneSided",
                            "Inventory.Redirector"};
    const char* counts[] = {"x 2", "x 1", "x 0"};
    for (int i = 0; i < 3; ++i) {
        // Slot centres fall at x = 190, 470 and 750, left of the Go and Stop buttons, which start
        // at 1000.
        const double cx = 190 + i * 280, cy = SCREEN_H - 215;
        p.Draw(cr, UI, "UI.Inventory.Slot", cx, cy);
        // The third piece has the count "x 0", so its last drawing argument falls from 1.0 to 0.2
        // to set it apart from the available ones.
        p.Draw(cr, TC, pieces[i], cx, cy - 10, 0, 0.8, i == 2 ? 0.2 : 1.0);
        p.DrawSliced(cr, UI, "UI.Counter", cx - 70, cy + 70, 140, 70);
        Text(cr, counts[i], cx, cy + 105, 34, 1, 1, 1);
    }
    // Go ends 170 above the bottom edge, exactly where Stop begins. Change the height of one and
    // the other has to move.
    p.DrawSliced(cr, UI, "UI.Button.Go", 1000, SCREEN_H - 330, 380, 160);
    Text(cr, "Go", 1190, SCREEN_H - 262, 60, 1, 1, 1);
    p.DrawSliced(cr, UI, "UI.Button.Stop", 1000, SCREEN_H - 170, 380, 130);
    Text(cr, "0:20", 1190, SCREEN_H - 112, 48, 1, 1, 1);
}

// Draws the whole level screen first, then dims it and puts the result window on top.
void CompleteScreen(cairo_t* cr, SpritePainter& p) {
    LevelScreen(cr, p);
    // Black at 0.45 leaves 55 percent of what is below, so a channel of 200 drops to 110. It has
    // to come after LevelScreen and before the window.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_paint(cr);
    p.DrawSliced(cr, UI, "UI.Window", 120, 560, 1200, 1300);
    // The ribbon spans y 470 to 660 and the window starts at 560, so drawing it second lets it
    // overlap the window's top edge.
    p.DrawSliced(cr, UI, "UI.Ribbon", 220, 470, 1000, 190);
    Text(cr, "Level Complete!", 720, 555, 64, 1, 1, 1);
    p.Draw(cr, UI, "UI.Glow", 720, 860, 0, 1.4);
    // Two earned stars and an empty one. The outer pair mirrors around x = 720, 250 to each side,
    // with opposite tilts.
    p.Draw(cr, UI, "UI.Star.Big", 470, 900, 12, 0.8);
    p.Draw(cr, UI, "UI.Star.Big", 720, 850, 0, 1.0);
    p.Draw(cr, UI, "UI.Star.Big.Empty", 970, 900, -12, 0.8);
    p.DrawSliced(cr, UI, "UI.Panel.Inset", 260, 1080, 920, 200);
    p.Draw(cr, UI, "UI.Coin.Big", 420, 1180, 0, 0.7);
    Text(cr, "+100", 620, 1180, 64, 0.95, 0.75, 0.2);
    p.Draw(cr, UI, "UI.Medal.Gold", 960, 1180, 0, 0.6);
    p.DrawSliced(cr, UI, "UI.Button.Wide", 300, 1340, 840, 190);
    Text(cr, "Next Level", 720, 1425, 60, 1, 1, 1);
    p.DrawSliced(cr, UI, "UI.Button.Alt", 300, 1560, 400, 170);
    p.Draw(cr, UI, "UI.Icon.Watch", 500, 1636, 0, 0.9);
    // Uses the pressed art next to the normal button so both states can be compared. Its icon sits
    // 4 pixels lower than its neighbour's.
    p.DrawSliced(cr, UI, "UI.Button.Alt.Pressed", 740, 1560, 400, 170);
    p.Draw(cr, UI, "UI.Icon.Retry", 940, 1640, 0, 0.9);
    p.Draw(cr, UI, "UI.Level.Done", 1240, 620);
}

// Combines a level grid, a settings panel and the main menu's bottom row on one page, to show many
// interface sprites at once.
void MenuScreen(cairo_t* cr, SpritePainter& p) {
    p.Tile(cr, TO, "Background.Menu", 0, 0, SCREEN_W, SCREEN_H);
    p.Draw(cr, TO, "Background.Glow", SCREEN_W * 0.5, SCREEN_H * 0.35, 0, 3.5);
    Header(cr, p);
    p.DrawSliced(cr, UI, "UI.Ribbon", 270, 250, 900, 170);
    Text(cr, "One Cup", 720, 330, 70, 1, 1, 1);
    // a group menu: level buttons with their stars and badges
    const double ink = p.Lightness(UI, "UI.Button.Level", 0.5, 0.45) > 0.5 ? 0.25 : 0.95;
    for (int i = 0; i < 12; ++i) {
        // Four columns and three rows: i = 6 is column 2, row 1, at x = 830, y = 930.
        const double x = 230 + (i % 4) * 300, y = 600 + (i / 4) * 330;
        // Indexes 0 to 6 show finished levels, 7 the pressed button, 8 a plain one, and 9 to 11
        // each carry a different badge below.
        const bool done = i < 7, pressed = i == 7;
        p.Draw(cr, UI, pressed ? "UI.Button.Level.Pressed" : "UI.Button.Level", x, y);
        char number[8];
        std::snprintf(number, sizeof number, "%d", i + 1);
        // The ink is dark on a light button and light on a dark one, so numbers stay readable in
        // any theme. The small offsets warm it: 0.95 gives (1.0, 0.95, 0.9).
        Text(cr, number, x, y - 10, 80, ink + 0.05, ink, ink - 0.05);
        if (done) {
            for (int k = 0; k < 3; ++k) {
                const double sx = x - 70 + k * 70;
                p.Draw(cr, UI, "UI.Level.Star.Empty", sx, y + 70);
                // Empty stars go under all three places and earned ones over them from the left.
                // The number earned cycles 3, 2, 1 as i grows, so every finished count from one to
                // three appears.
                if (k < 3 - i % 3) p.Draw(cr, UI, "UI.Level.Star", sx, y + 70);
            }
            p.Draw(cr, UI, "UI.Level.Done", x + 95, y - 95, 0, 0.8);
        }
        if (i == 9) p.Draw(cr, UI, "UI.Level.TwoCup", x + 95, y - 95, 0, 0.8);
        if (i == 10) p.Draw(cr, UI, "UI.Level.Jewel", x + 95, y - 95, 0, 0.8);
        if (i == 11) p.Draw(cr, UI, "UI.Level.Lock", x + 95, y - 95, 0, 0.8);
    }
    p.DrawSliced(cr, UI, "UI.Scroll.Track", 1390, 480, 32, 1000);
    p.DrawSliced(cr, UI, "UI.Scroll.Thumb", 1390, 520, 32, 300);
    p.Draw(cr, UI, "UI.Scroll.Down", 720, 1560);
    // settings panel: sliders and toggles
    p.DrawSliced(cr, UI, "UI.Panel", 80, 1640, 1280, 560);
    p.Draw(cr, UI, "UI.Icon.Music", 190, 1760, 0, 0.9);
    p.DrawSliced(cr, UI, "UI.Slider.Track", 280, 1732, 900, 56);
    // The handle belongs where the fill ends: 280 + 600 = 880 here, and 280 + 300 = 580 for the
    // sound slider. Its y is the track's middle, 1732 + 28 = 1760. Change the fill width and the
    // handle's x together.
    p.DrawSliced(cr, UI, "UI.Slider.Fill", 280, 1732, 600, 56);
    p.Draw(cr, UI, "UI.Slider.Handle", 880, 1760);
    p.Draw(cr, UI, "UI.Icon.Sound", 190, 1900, 0, 0.9);
    p.DrawSliced(cr, UI, "UI.Slider.Track", 280, 1872, 900, 56);
    p.DrawSliced(cr, UI, "UI.Slider.Fill", 280, 1872, 300, 56);
    p.Draw(cr, UI, "UI.Slider.Handle", 580, 1900);
    p.Draw(cr, UI, "UI.Toggle.On", 300, 2060);
    p.Draw(cr, UI, "UI.Toggle.Off", 520, 2060);
    p.DrawSliced(cr, UI, "UI.Divider", 700, 2052, 560, 16);
    for (int k = 0; k < 4; ++k) {
        p.Draw(cr, UI, k == 1 ? "UI.Scroll.Dot.Active" : "UI.Scroll.Dot", 1100 + k * 50, 2110);
    }
    // the bottom row of the main menu
    const char* icons[] = {"UI.Icon.Minigames", "UI.Icon.Calendar", "UI.Icon.Theme",
                           "UI.Icon.Settings", "UI.Icon.Mail"};
    for (int k = 0; k < 5; ++k) {
        const double x = 200 + k * 260;
        // The last button uses the disabled art, while its icon is drawn like the others.
        p.Draw(cr, UI, k == 4 ? "UI.Button.Round.Disabled" : "UI.Button.Round", x, 2370);
        p.Draw(cr, UI, icons[k], x, 2364, 0, 0.8);
    }
}

}  // namespace

// Renders one screen to a PNG; false, with a reason if error is given, when writing fails. The
// region is in reference pixels, and the image measures region times scale, fractions dropped.
bool RenderMockup(const themes::SpriteManifest& manifest, const themes::ThemeArtFolder& theme,
                  Mockup which, const std::filesystem::path& png, double scale, Region region,
                  std::string* error) {
    // A region without a positive width and height means the whole screen; its x and y are then
    // ignored too.
    if (region.width <= 0 || region.height <= 0) region = {0, 0, SCREEN_W, SCREEN_H};
    cairo_surface_t* page =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(region.width * scale),
                                   static_cast<int>(region.height * scale));
    cairo_t* cr = cairo_create(page);
    // Mid grey shows through wherever the theme's art is missing or transparent.
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    // Laid out in reference pixels and scaled as a whole, like the game's canvas.
    cairo_scale(cr, scale, scale);
    // Called after the scale, so the offset counts in reference pixels. With region.x = 200 and
    // scale 0.5, a point at x = 300 lands at (300 - 200) * 0.5 = 50.
    cairo_translate(cr, -region.x, -region.y);
    // The painter stays at 1.0 because the context already scales; passing scale here would apply
    // it twice.
    SpritePainter reference(manifest, theme, 1.0);
    switch (which) {
        case Mockup::Level:
            LevelScreen(cr, reference);
            break;
        case Mockup::Complete:
            CompleteScreen(cr, reference);
            break;
        case Mockup::Menu:
            MenuScreen(cr, reference);
            break;
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(page, png.string().c_str());
    cairo_surface_destroy(page);
    if (status != CAIRO_STATUS_SUCCESS) {
        if (error) *error = "cannot write " + png.string() + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace tools
