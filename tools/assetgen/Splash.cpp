// The start-screen picture: the cutter heading out at dusk past the harbour headland, with the
// game's name in the game's own font.
#include "Boats.hpp"
#include "FileOut.hpp"
#include "FishKit.hpp"
#include "Log.hpp"
#include "Sheets.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Splash {

namespace {

// W and H are the picture size in pixels. HORIZON_Y is the row where sky meets sea, and the sky
// bands, the sea gradient, the hills, the headland and the sun are all placed from it.
constexpr int W = 1280;
constexpr int H = 720;
constexpr float HORIZON_Y = 430.0f;
constexpr float SUN_X = 940.0f;

// Each scatter loop passes a different seed for each property of item i. That way an item's x, y,
// size and alpha come from separate hashes rather than one shared value, and the loops use the
// result as a fraction in 0..1.
float H01(int i, unsigned seed) {
    return Hash01f(i, seed);
}

void Sky() {
    struct Band {
        float mY;
        SDL_Color mC;
    };
    // Each entry is the top colour of a vertical gradient that runs to the next entry's colour.
    // The loop stops one short, so the last entry only closes the band ending at the horizon; for
    // example, 150 to 260 fills a 110-pixel strip.
    const Band bands[] = {{0, C(16, 22, 58)},      {150, C(44, 46, 104)},  {260, C(112, 74, 122)},
                          {340, C(204, 112, 104)}, {400, C(246, 160, 92)}, {HORIZON_Y, C(252, 196, 120)}};
    for (size_t i = 0; i + 1 < std::size(bands); ++i) {
        FillRectGradient(0, bands[i].mY, W, bands[i + 1].mY - bands[i].mY, bands[i].mC, bands[i + 1].mC);
    }
    // The first stars in the dark upper sky.
    for (int i = 0; i < 90; ++i) {
        // The product of two fractions crowds stars toward the top edge, and y never exceeds 200.
        float x = W * H01(i, 11u), y = 200.0f * H01(i, 12u) * H01(i, 13u);
        // Alpha fades with height. A star at y = 0 gets 60 to 220, while one at y = 100 gets 60 to
        // 140, so the stars thin out into the glow.
        int a = static_cast<int>(60 + 160 * H01(i, 14u) * (1.0f - y / 200.0f));
        FillCircle(x, y, 0.6f + 0.9f * H01(i, 15u), C(255, 250, 236, a), 8);
    }
    // Sun glow, then the sun sitting on the horizon.
    FillRadialGradient(SUN_X, HORIZON_Y, 420.0f, C(255, 196, 120, 120), C(255, 150, 90, 0), 64);
    // The wide faint glow goes down first and the tighter, brighter one over it. The disc sits 6
    // pixels below the horizon, so the sea painted afterwards hides its lower half.
    FillRadialGradient(SUN_X, HORIZON_Y, 140.0f, C(255, 226, 160, 200), C(255, 190, 110, 0), 48);
    FillCircle(SUN_X, HORIZON_Y + 6.0f, 38.0f, C(255, 232, 170), 64);
}

// Rows within 60 pixels under the horizon blend the warm reflection into mauve. Lower rows blend
// mauve into deep blue at the bottom edge H. For example, y = 460 sits halfway through the first
// blend.
SDL_Color SeaColor(float y, int alpha = 255) {
    SDL_Color c = y < HORIZON_Y + 60.0f ? Mix(C(214, 128, 108), C(120, 84, 110), (y - HORIZON_Y) / 60.0f)
                                        : Mix(C(120, 84, 110), C(14, 22, 44),
                                              (y - HORIZON_Y - 60.0f) / (H - HORIZON_Y - 60.0f));
    // Alpha is applied after the colour, so SeaVeil can ask for one row's colour both fully
    // transparent and at full strength.
    return WithAlpha(c, alpha);
}

// A strip of sea laid over something, fading out at both ends.
void SeaVeil(float x0, float x1, float y0, float y1, int alpha, float fade) {
    // The top row runs left to right and the bottom row right to left. The inner points sit fade
    // pixels in from each end, which splits the strip into a left fade, a solid middle and a right
    // fade, so fade must be at most half the width.
    std::vector<Vec2> pts = {{x0, y0}, {x0 + fade, y0}, {x1 - fade, y0}, {x1, y0},
                             {x1, y1}, {x1 - fade, y1}, {x0 + fade, y1}, {x0, y1}};
    GeometryBatch batch;
    SDL_Color t0 = SeaColor(y0, 0), t1 = SeaColor(y0, alpha), b0 = SeaColor(y1, 0), b1 = SeaColor(y1, alpha);
    // The outer ends get alpha 0 and the inner points the full alpha, so each end fades in
    // sideways. Top and bottom take their own row's sea colour, so the veil matches the gradient
    // it covers.
    batch.quad(pts[0], pts[1], pts[6], pts[7], t0, t1, b1, b0);
    batch.quad(pts[1], pts[2], pts[5], pts[6], t1, t1, b1, b1);
    batch.quad(pts[2], pts[3], pts[4], pts[5], t1, t0, b0, b1);
    batch.flush();
}

// Long thin clouds lit from below by the low sun.
void Clouds() {
    // Nine clouds: centre x 80 to 1230, centre y 120 to 360, length 140 to 400, half-thickness 5
    // to 15.
    for (int i = 0; i < 9; ++i) {
        float cx = 80.0f + 1150.0f * H01(i, 21u);
        float cy = 120.0f + 240.0f * H01(i, 22u);
        float len = 140.0f + 260.0f * H01(i, 23u);
        float thick = 5.0f + 10.0f * H01(i, 24u);
        // warm rises from 0 at y = 100 to 1 at y = 360, so lower clouds are warmer. sunNear is a
        // bell curve of the distance from SUN_X: 1 at the sun and about 0.37 at 500 pixels away.
        float warm = std::clamp((cy - 100.0f) / 260.0f, 0.0f, 1.0f);
        float sunNear = std::exp(-std::pow((cx - SUN_X) / 500.0f, 2.0f));
        SDL_Color top = Mix(C(70, 62, 110), C(150, 96, 130), warm);
        // The underside mix is capped at 1; for example, warm 0.8 with sunNear 1 gives 1.08, which
        // is cut to 1.
        SDL_Color under =
            Mix(C(200, 120, 130), C(255, 190, 130), std::min(1.0f, warm * 0.6f + sunNear * 0.6f));
        GeometryBatch batch;
        const int n = 24;
        for (int k = 0; k < n; ++k) {
            float t0 = static_cast<float>(k) / n, t1 = static_cast<float>(k + 1) / n;
            auto edge = [&](float t, float side) {
                // sin(PI_F t) is 0 at both ends, so each cloud tapers to points. The second sine,
                // shifted by i, makes the swelling uneven and different for each cloud, between
                // 0.2 and 1 of the thickness.
                float bulge = std::sin(PI_F * t) * (0.6f + 0.4f * std::sin(7.0f * t + i));
                return Vec2{cx - 0.5f * len + len * t, cy + side * thick * bulge};
            };
            SDL_Color topA = WithAlpha(top, 200), underA = WithAlpha(under, 220);
            // Each slice runs from the upper edge (side -1) to the lower edge (side +1) with top
            // and under colours, so each cloud is lit from beneath.
            batch.quad(edge(t0, -1.0f), edge(t1, -1.0f), edge(t1, 1.0f), edge(t0, 1.0f), topA, topA, underA,
                       underA);
        }
        batch.flush();
    }
}

// Headland with the harbour town, the lighthouse and far hills.
void Coast() {
    // Far hills behind the sun, pale in the haze.
    {
        GeometryBatch batch;
        SDL_Color far = C(150, 100, 120, 200);
        const int n = 64;
        for (int k = 0; k < n; ++k) {
            // 64 slices cover x 620 to 1280. Each quad reaches from the ridge to one pixel below
            // the horizon, so no gap shows against the sea.
            float x0 = 620.0f + 660.0f * k / n, x1 = 620.0f + 660.0f * (k + 1) / n;
            auto hy = [](float x) {
                return HORIZON_Y - 18.0f - 14.0f * std::sin(x * 0.008f) -
                       8.0f * ValueNoise1D(x * 0.02f, 31u) -
                       10.0f * std::exp(-std::pow((x - 1150.0f) / 90.0f, 2.0f));
            };
            batch.quad({x0, hy(x0)}, {x1, hy(x1)}, {x1, HORIZON_Y + 1}, {x0, HORIZON_Y + 1}, far, far, far,
                       far);
        }
        batch.flush();
    }
    // The headland: rises from the sea on the left.
    auto land = [](float x) {
        // At x = 0 the headland top is 138 pixels above the horizon (12 − 150). It falls along a
        // power curve to HORIZON_Y + 12 at x = 560, then Smoothstep lowers it 30 more by x = 640,
        // putting the point below the sea line. Two noise scales roughen the edge.
        float base = HORIZON_Y + 12.0f - 150.0f * std::pow(std::max(0.0f, 1.0f - x / 560.0f), 0.7f) +
                     30.0f * Smoothstep(560.0f, 640.0f, x);
        return base - 10.0f * ValueNoise1D(x * 0.02f, 41u) - 4.0f * ValueNoise1D(x * 0.08f, 42u);
    };
    {
        GeometryBatch batch;
        const int n = 120;
        SDL_Color top = C(54, 44, 70), bottom = C(30, 28, 46);
        for (int k = 0; k < n; ++k) {
            // 120 slices over x 0 to 640, each from the land line down to HORIZON_Y + 40 and
            // darkening toward the base.
            float x0 = 640.0f * k / n, x1 = 640.0f * (k + 1) / n;
            batch.quad({x0, land(x0)}, {x1, land(x1)}, {x1, HORIZON_Y + 40}, {x0, HORIZON_Y + 40}, top, top,
                       bottom, bottom);
        }
        batch.flush();
    }
    // The land meets the sea in a soft line, with the town's lights trembling below it.
    SeaVeil(-60.0f, 660.0f, HORIZON_Y + 22.0f, HORIZON_Y + 41.0f, 255, 80.0f);
    // ADD makes the light streaks brighten the veil and sea under them instead of covering them.
    // The mode is set back to BLEND right after, which the houses and later layers are drawn with.
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_ADD);
    for (int i = 0; i < 60; ++i) {
        float x = 60.0f + 470.0f * H01(i, 58u);
        float y = HORIZON_Y + 44.0f + 40.0f * H01(i, 59u);
        float len = 2.0f + 6.0f * H01(i, 60u);
        FillConvex({{x - len, y}, {x + len, y}, {x + len, y + 1.2f}, {x - len, y + 1.2f}},
                   C(255, 190, 110, 50));
    }
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
    // Houses stepping down the slope, windows lit.
    for (int i = 0; i < 16; ++i) {
        // Houses step about 27 pixels apart (430 / 16) from x = 40, and each is nudged right by up
        // to 0.6 of a step. The base sits 6 pixels below the land line under the house's middle,
        // so it is sunk into the slope.
        float x = 40.0f + 430.0f * (i + H01(i, 51u) * 0.6f) / 16.0f;
        float w = 22.0f + 14.0f * H01(i, 52u), h = 16.0f + 12.0f * H01(i, 53u);
        float gy = land(x + 0.5f * w) + 6.0f;
        SDL_Color wall = Mix(C(70, 58, 78), C(96, 74, 86), H01(i, 54u));
        FillConvex({{x, gy - h}, {x + w, gy - h}, {x + w, gy}, {x, gy}}, wall);
        FillConvex(
            {{x - 3, gy - h}, {x + 0.5f * w, gy - h - 10.0f - 5.0f * H01(i, 55u)}, {x + w + 3, gy - h}},
            Mix(C(60, 40, 50), C(110, 60, 60), H01(i, 56u)));
        for (int k = 0; k < 2; ++k) {
            // Index i*3+k gives each of the two window slots its own hash, and a slot with a hash
            // under 0.35 stays dark.
            if (H01(i * 3 + k, 57u) < 0.35f) {
                continue;
            }
            // The second window sits (w − 12) × 0.9 to the right of the first; for w = 22 that is
            // 9 pixels, which keeps both windows on the wall.
            float wx = x + 4.0f + k * (w - 12.0f) * 0.9f, wy = gy - h + 5.0f;
            FillRadialGradient(wx + 2.5f, wy + 3.0f, 10.0f, C(255, 200, 110, 70), C(255, 180, 90, 0), 16);
            FillConvex({{wx, wy}, {wx + 5, wy}, {wx + 5, wy + 6}, {wx, wy + 6}}, C(255, 214, 130));
        }
    }
    // Church spire.
    {
        float x = 300.0f, gy = land(300.0f) + 4.0f;
        FillConvex({{x, gy - 42}, {x + 16, gy - 42}, {x + 16, gy}, {x, gy}}, C(74, 62, 84));
        FillConvex({{x - 1, gy - 42}, {x + 8, gy - 86}, {x + 17, gy - 42}}, C(64, 52, 74));
        FillConvex({{x + 5, gy - 34}, {x + 11, gy - 34}, {x + 11, gy - 24}, {x + 5, gy - 24}},
                   C(255, 206, 120));
    }
    // Lighthouse on the point, its lamp just lit.
    {
        float x = 520.0f, gy = land(520.0f) + 6.0f;
        FillConvex({{x - 9, gy}, {x - 6, gy - 70}, {x + 6, gy - 70}, {x + 9, gy}}, C(226, 218, 214));
        for (int b = 0; b < 3; ++b) {
            float y0 = gy - 14 - 20 * b, y1 = y0 - 9;
            // i0 and i1 are the tower's half-widths at each stripe edge, following the same taper
            // from 9 to 6 over 70 pixels, so the red bands fit the sides. For example, the first
            // band's base at 14 up gives 9 − 3 × 14 / 70 = 8.4.
            float i0 = 9 - 3.0f * (gy - y0) / 70.0f, i1 = 9 - 3.0f * (gy - y1) / 70.0f;
            FillConvex({{x - i0, y0}, {x - i1, y1}, {x + i1, y1}, {x + i0, y0}}, C(186, 52, 44));
        }
        FillConvex({{x - 8, gy - 70}, {x + 8, gy - 70}, {x + 8, gy - 73}, {x - 8, gy - 73}}, C(50, 44, 56));
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_ADD);
        // The beam is a triangle reaching 420 pixels right of the lamp, with alpha only at the
        // lamp corner. It is added, so it brightens whatever lies beneath.
        FillConvexColored({{x, gy - 80}, {x + 420, gy - 120}, {x + 420, gy - 60}},
                          {C(255, 230, 170, 50), C(255, 230, 170, 0), C(255, 230, 170, 0)});
        FillRadialGradient(x, gy - 80, 40.0f, C(255, 236, 180, 170), C(255, 200, 120, 0), 32);
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
        // The lamp and cap are drawn after the mode is back to BLEND, so they sit solid over the
        // glow.
        FillConvex({{x - 5, gy - 73}, {x + 5, gy - 73}, {x + 5, gy - 85}, {x - 5, gy - 85}},
                   C(255, 240, 196));
        FillConvex({{x - 7, gy - 85}, {x, gy - 93}, {x + 7, gy - 85}}, C(50, 44, 56));
    }
}

void Sea() {
    // The split 60 pixels below the horizon matches the two blends in SeaColor, so the two
    // rectangles join into one ramp.
    FillRectGradient(0, HORIZON_Y, W, 60, SeaColor(HORIZON_Y), SeaColor(HORIZON_Y + 60));
    FillRectGradient(0, HORIZON_Y + 60, W, H - HORIZON_Y - 60, SeaColor(HORIZON_Y + 60), SeaColor(H));
    // The sun's path: broken golden streaks widening towards the viewer.
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_ADD);
    for (int i = 0; i < 260; ++i) {
        float d = H01(i, 61u);
        // Squaring d pushes streaks toward the horizon and spreads them toward the bottom. For d =
        // 0.5: y = 432 + 290 × 0.25 = 504.5, and spread = 85.
        float y = HORIZON_Y + 2.0f + (H - HORIZON_Y) * d * d;
        float spread = 20.0f + 260.0f * d * d;
        float x = SUN_X + spread * (H01(i, 62u) * 2.0f - 1.0f) * (0.3f + 0.7f * H01(i, 63u));
        float len = (6.0f + 40.0f * d) * (0.5f + H01(i, 64u));
        float th = 0.8f + 2.5f * d;
        // Alpha falls with depth and with the distance from the sun's column, nearing zero at the
        // edge of the spread.
        int a = static_cast<int>(150 * (1.0f - 0.7f * d) * (1.0f - std::fabs(x - SUN_X) / (spread + 1.0f)));
        FillConvex({{x - len, y}, {x + len, y}, {x + len * 0.8f, y + th}, {x - len * 0.8f, y + th}},
                   C(255, 200, 120, std::max(0, a)));
    }
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
    // Wave crests catching the sky.
    for (int i = 0; i < 420; ++i) {
        float d = H01(i, 71u);
        float y = HORIZON_Y + 4.0f + (H - HORIZON_Y) * d * d;
        float x = W * H01(i, 72u);
        float len = 4.0f + 30.0f * d;
        float th = 0.6f + 1.8f * d;
        // Half the crests are pale and fade toward the viewer; the other half are dark and
        // strengthen toward the viewer.
        bool light = H01(i, 73u) < 0.5f;
        SDL_Color c = light ? C(220, 160, 170, static_cast<int>(90 * (1.0f - d)))
                            : C(10, 16, 34, static_cast<int>(110 * d));
        FillConvex({{x - len, y}, {x + len, y}, {x + len * 0.7f, y + th}, {x - len * 0.7f, y + th}}, c);
    }
}

// The cutter heading out, three-quarter view, windows lit.
void Cutter() {
    // waterY is the view's origin row, and the veil, wake and window reflections below are all
    // placed from it.
    const float waterY = 560.0f;
    const float scale = 3.1f;
    View view;
    view.mYaw = 0.42f;
    view.mElev = 0.06f;
    view.mScale = scale;
    view.mOx = 760.0f;
    view.mOy = waterY;
    Light light;
    light.mDir = Normalised({0.8f, -0.6f, -0.2f}); // low sun from the right, behind the boat
    light.mAmbient = 0.38f;
    light.mDiffuse = 0.75f;
    light.mWrap = 0.5f;
    light.mTint[0] = 1.0f;
    light.mTint[1] = 0.74f;
    light.mTint[2] = 0.72f;
    Boats::PaintModel(false, view, light, false, true);
    // The hull sits in the water: sea over the keel, with a bow wave and wake.
    SeaVeil(560.0f, 1000.0f, waterY + 5.0f, waterY + 45.0f, 235, 60.0f);
    for (int i = 0; i < 40; ++i) {
        float t = H01(i, 81u);
        // t spreads streaks over x 600 to 940. The pull of up to 220 × (1 − t) drags those near
        // the left end further left, and their depth range shrinks as t grows.
        float x = 600.0f + 340.0f * t - 220.0f * H01(i, 82u) * (1.0f - t);
        float y = waterY + 6.0f + 22.0f * H01(i, 83u) * (1.0f - 0.5f * t);
        float len = 6.0f + 18.0f * H01(i, 84u);
        FillConvex({{x - len, y}, {x + len, y}, {x + len * 0.7f, y + 1.6f}, {x - len * 0.7f, y + 1.6f}},
                   C(236, 220, 220, static_cast<int>(60 + 120 * H01(i, 85u))));
    }
    // Lit windows spill on the water.
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_ADD);
    for (int i = 0; i < 14; ++i) {
        float x = 700.0f + 60.0f * H01(i, 86u);
        float y = waterY + 10.0f + 30.0f * H01(i, 87u);
        FillConvex({{x - 6, y}, {x + 6, y}, {x + 4, y + 1.5f}, {x - 4, y + 1.5f}}, C(255, 200, 120, 60));
    }
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
}

// Draws text into the canvas surface at 4x, centred at (cx, y) in picture pixels.
void Title(Canvas& canvas, const std::string& fontPath) {
    // Size, offsets and position are scaled by ss because the text is blitted straight into the
    // canvas surface, whose width the centring takes as W × ss.
    const int ss = Canvas::SUPERSAMPLE;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 118 * ss);
    // Without the font, the picture is still painted and saved with no title, and Write's result
    // does not show the failure.
    if (!font) {
        LOG_ERROR("can't open font %s: %s", fontPath.c_str(), TTF_GetError());
        return;
    }
    // Queued renderer drawing is flushed first, so the painted scene is in the surface before the
    // text is blitted over it.
    SDL_RenderFlush(canvas.renderer());
    const char* title = "Kelvora";
    auto blit = [&](SDL_Color c, int outline, int dx, int dy, Uint8 alpha) {
        TTF_SetFontOutline(font, outline);
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, title, c);
        if (!s) {
            return;
        }
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(s, alpha);
        // An outline of n pixels grows the rendered surface by n on each side. Subtracting outline
        // from y keeps outlined and plain letters aligned, and the horizontal centring already
        // absorbs the width.
        SDL_Rect dst{(W * ss - s->w) / 2 + dx, 70 * ss + dy - outline, s->w, s->h};
        SDL_BlitSurface(s, nullptr, canvas.surface(), &dst);
        SDL_FreeSurface(s);
    };
    // Soft shadow, dark outline, then the warm letters.
    for (int k = 0; k < 6; ++k) {
        // Six shadow copies sit on a 3-by-2 grid, 2 × ss apart and centred 3 × ss right, 5 × ss
        // down. Each has alpha 40, so they pile up into a soft edge.
        blit(C(10, 8, 24), 6 * ss, 3 * ss + (k % 3 - 1) * 2 * ss, 5 * ss + (k / 3) * 2 * ss, 40);
    }
    blit(C(30, 22, 44), 3 * ss, 0, 0, 255);
    blit(C(255, 236, 206), 0, 0, 0, 255);
    TTF_CloseFont(font);
}

} // namespace

bool Write(const std::string& dataDir) {
    Canvas canvas(W, H);
    // If the canvas fails, nothing is drawn or saved.
    if (!canvas.ok()) {
        return false;
    }
    canvas.begin();
    // Order is back to front: Sea covers the sun's lower half, Coast covers the sea on the left,
    // and Title goes last into the surface itself.
    Sky();
    Clouds();
    Sea();
    Coast();
    Cutter();
    Title(canvas, AssetOutPath(dataDir, ASSET_FONT));
    Image image;
    image.create(W, H);
    canvas.reduceInto(image, 0, 0);
    canvas.end();
    // Blending leaves the odd 254 where everything was opaque; the picture has no holes.
    for (size_t i = 3; i < image.mPixels.size(); i += 4) {
        // The loop treats pixels as four bytes with alpha last, and sets each alpha to 255.
        image.mPixels[i] = 255;
    }
    return SavePng(image, AssetOutPath(dataDir, ASSET_SPLASH));
}

} // namespace Splash
