// Drawing of the rays, the sharks and the octopuses' ink.
#include "SeaLife.hpp"

#include "Draw.hpp"
#include "Hash.hpp"
#include "Islands.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Sprite.hpp"
#include "Units.hpp"
#include "WaterColor.hpp"
#include "World.hpp"

#include <array>
#include <cmath>

namespace SeaLife {
namespace {

// There is one sheet per Kind, indexed by the enum value. A kind whose sheet has not loaded is
// skipped when drawing.
std::array<SpriteSheet, KIND_COUNT> sSheets;

constexpr int SHEET_COLS = 12;
constexpr int SHEET_ROWS = 5;
// Row and column arithmetic below assumes a 12 × 5 grid. The build fails if the blue shark sheet's
// columns or the ray sheet's rows stop matching.
static_assert(GetSheetAsset(SHEET_SEA_BLUE).mCols == SHEET_COLS &&
              GetSheetAsset(SHEET_SEA_RAY).mRows == SHEET_ROWS);

constexpr int INK_PUFFS = 11;
constexpr int INK_SECTORS = 12;
constexpr float INK_CULL_PX = 60.0f;

// Clamping before the cast makes out-of-range channel values saturate instead of wrapping.
Uint8 Channel(float v) {
    return static_cast<Uint8>(Clamp(v, 0.0f, 255.0f));
}

SDL_Color ScaleRgb(SDL_Color c, float k) {
    return SDL_Color{Channel(c.r * k), Channel(c.g * k), Channel(c.b * k), c.a};
}

float VisibilityAt(const FrameView& view, float x, float y) {
    // With no lighting in the view, everything counts as fully visible.
    return view.mLight ? view.mLight->visibilityAt({x, y}) : 1.0f;
}

// One sheet cell pair blended by `frac`: the sprite tinted from the fogged black ... white, then its
// silhouette adding the water's haze, so a far or deep animal fades into the water colour.
void DrawAnimal(Kind kind, float x, float y, float sizePx, float yaw, float tail, float pitch,
                const FrameView& view) {
    const SpriteSheet& sheet = sSheets[kind];
    if (!sheet.loaded()) {
        return;
    }
    // This is a coarse cull that uses the body length as a margin on every side of the camera
    // rectangle.
    if (x + sizePx < view.mCamX || x - sizePx > view.mCamX + view.mW || y + sizePx < view.mCamY ||
        y - sizePx > view.mCamY + view.mH) {
        return;
    }
    const float visibility = VisibilityAt(view, x, y);
    // The negated comparison also rejects a NaN visibility.
    if (!(visibility >= MIN_VISIBILITY)) {
        return;
    }

    // Row from the yaw: side view (row 0) to head-on (row 4), mirrored past a quarter turn.
    yaw = Clamp(yaw, 0.0f, PI_F);
    const bool flip = yaw > 0.5f * PI_F;
    const float a = flip ? PI_F - yaw : yaw;
    // For example, yaw 0.3π gives t = 2.4, rows 2 and 3, unflipped. Yaw 0.8π flips, so a = 0.2π, t
    // = 1.6, rows 1 and 2.
    const float t = a / (0.5f * PI_F) * (SHEET_ROWS - 1);
    const int r0 = std::min(SHEET_ROWS - 1, static_cast<int>(t));
    const int r1 = std::min(SHEET_ROWS - 1, r0 + 1);

    // Column from the tail phase: twelve frames per beat.
    float v = std::isfinite(tail) ? std::fmod(tail, TWO_PI_F) : 0.0f;
    if (v < 0.0f) {
        v += TWO_PI_F;
    }
    // For example, tail π gives w 6: columns 6 and 7 with blend 0. A phase just under 2π gives c0
    // 11 and c1 wrapping to 0.
    const float w = v / TWO_PI_F * SHEET_COLS;
    const int c0 = static_cast<int>(w) % SHEET_COLS;
    const int c1 = (c0 + 1) % SHEET_COLS;
    const float colFrac = w - std::floor(w);

    int colA = c0, rowA = r0, colB = c1, rowB = r0;
    float frac = colFrac;
    // When the yaw lies more than 0.05 between two rows, the blend is across rows, with the column
    // snapped to the nearer tail frame. For example, t 2.4 blends rows 2 and 3 at 0.4. Otherwise
    // two tail frames of one row are blended.
    if (t - r0 > 0.05f && r1 != r0) {
        const int col = colFrac < 0.5f ? c0 : c1;
        colA = col;
        colB = col;
        rowB = r1;
        frac = t - r0;
    }

    const float depthM = y / WORLD_UNITS_PER_M;
    // Black and white are fogged at 0.6 of the depth taken from y in metres.
    const SDL_Color black = FoggedByDepthDay(view.mWorldIndex, Rgba(0, 0, 0, 255), 0.6f * depthM);
    const SDL_Color white = FoggedByDepthDay(view.mWorldIndex, Rgba(255, 255, 255, 255), 0.6f * depthM);
    // The sprite is tinted to the fogged white − black range scaled by visibility, so lower
    // visibility darkens it.
    const SDL_Color tint{Channel((white.r - black.r) * visibility), Channel((white.g - black.g) * visibility),
                         Channel((white.b - black.b) * visibility), 255};
    SDL_Color glow = MixColor(WaterColorAtDepth(view, depthM), black, visibility);
    glow.a = 255;

    const KindInfo& info = GetKindInfo(kind);
    // mPxPerLength sheet pixels make one body length, so scale maps the cell to sizePx world
    // units.
    const float scale = sizePx / info.mPxPerLength;
    const float ox = 0.5f * static_cast<float>(sheet.cellWidth());
    const float oy = 0.5f * static_cast<float>(sheet.cellHeight());
    // Mirroring reverses the rotation sense, so the pitch is negated to keep nose-down looking the
    // same on both headings.
    const float angle = flip ? -pitch : pitch;
    const float sx = x - view.mCamX;
    const float sy = y - view.mCamY;

    sheet.draw(colA, rowA, sx, sy, ox, oy, scale, angle, flip, tint);
    // The second cell is drawn over the first at alpha frac, and the glow is split 1 − frac and
    // frac between the two silhouettes. Below 0.02 only the first cell is drawn.
    if (frac > 0.02f) {
        SDL_Color second = tint;
        second.a = Channel(frac * 255.0f);
        sheet.draw(colB, rowB, sx, sy, ox, oy, scale, angle, flip, second);
        sheet.drawSilhouette(colA, rowA, sx, sy, ox, oy, scale, angle, flip, ScaleRgb(glow, 1.0f - frac));
        sheet.drawSilhouette(colB, rowB, sx, sy, ox, oy, scale, angle, flip, ScaleRgb(glow, frac));
    } else {
        sheet.drawSilhouette(colA, rowA, sx, sy, ox, oy, scale, angle, flip, glow);
    }
}

void DrawInk(const FrameView& view, const State& state) {
    const std::vector<InkCloud>& ink = GetInk(state);
    if (ink.empty()) {
        return;
    }
    // The batch is kept across frames and flushed once after all clouds.
    static GeometryBatch sBatch;
    // Rim alpha 0 makes each puff fade from its centre to a transparent edge.
    const SDL_Color rim = Rgba(14, 10, 22, 0);
    for (const InkCloud& cloud : ink) {
        const float u = cloud.mAge / INK_LIFE_S;
        // grow is an ease-out cubic. For example, u 0.5 gives 1 − 0.125 = 0.875.
        const float grow = 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u);
        // Fade rises over the first 12% of the life, then falls to 0 at INK_LIFE_S. For example, u
        // 0.56 gives 0.5. Past the life, the alpha clamps to 0 and the cloud is skipped.
        const float fade = u < 0.12f ? u / 0.12f : 1.0f - (u - 0.12f) / 0.88f;
        // Visibility is boosted fourfold and capped, so the ink stays at full strength down to
        // visibility 0.25.
        const float vis = std::min(1.0f, 4.0f * VisibilityAt(view, cloud.mX, cloud.mY));
        const SDL_Color centre = Rgba(14, 10, 22, static_cast<int>(Clamp(205.0f * fade * vis, 0.0f, 255.0f)));
        if (centre.a == 0) {
            continue;
        }
        for (int k = 0; k < INK_PUFFS; ++k) {
            // Each puff's angle, distance and size are hashed from its index and the cloud seed,
            // so a cloud keeps its shape from frame to frame.
            const float angle = 6.28f * Hash01(k, cloud.mSeed);
            const float dist = Hash01(k + 40, cloud.mSeed);
            const float radius = (0.25f + grow) * (6.0f + 20.0f * Hash01(k + 80, cloud.mSeed));
            // Puffs spread 34 units across and 22 units vertically, sway by up to 3 units, and
            // drift toward smaller y at 1.8 units per second.
            const float cx = cloud.mX + std::cos(angle) * dist * 34.0f * grow +
                             3.0f * std::sin(0.7f * cloud.mAge + k) - view.mCamX;
            const float cy =
                cloud.mY + std::sin(angle) * dist * 22.0f * grow - 1.8f * cloud.mAge - view.mCamY;
            // The cull is done in screen space with a 60-unit margin.
            if (cx + radius < -INK_CULL_PX || cx - radius > view.mW + INK_CULL_PX ||
                cy + radius < -INK_CULL_PX || cy - radius > view.mH + INK_CULL_PX) {
                continue;
            }
            const Vec2 c{cx, cy};
            // Each puff is a fan of 12 triangles around an ellipse flattened to 0.8 height.
            for (int j = 0; j < INK_SECTORS; ++j) {
                const float a0 = TWO_PI_F * j / INK_SECTORS;
                const float a1 = TWO_PI_F * (j + 1) / INK_SECTORS;
                const Vec2 p0{cx + std::cos(a0) * radius, cy + std::sin(a0) * 0.8f * radius};
                const Vec2 p1{cx + std::cos(a1) * radius, cy + std::sin(a1) * 0.8f * radius};
                sBatch.tri(c, p0, p1, centre, rim, rim);
            }
        }
    }
    sBatch.flush();
}

} // namespace

void LoadSprites() {
    for (int k = 0; k < KIND_COUNT; ++k) {
        const SheetAsset& asset = GetSheetAsset(GetKindInfo(static_cast<Kind>(k)).mSheet);
        // Each kind's sheet path and cell size come from the asset named by its KindInfo.
        sSheets[k].load(asset.mPath, asset.mCellW, asset.mCellH, true);
    }
}

void UnloadSprites() {
    for (SpriteSheet& sheet : sSheets) {
        sheet.unload();
    }
}

void Draw(const FrameView& view, const State& state) {
    // Sea life is drawn only in the home world. The order is rays, then sharks, then ink, so ink
    // covers the sharks.
    if (view.mWorldIndex != WORLD_HOME) {
        return;
    }
    if (view.mWorld && sSheets[RAY].loaded()) {
        const World& world = *view.mWorld;
        // Rays returns the state's own list when it belongs to this world, and otherwise fills
        // scratch.
        std::vector<Animal> scratch; // filled only before the first step in this world
        for (const Animal& ray : Rays(state, world, scratch)) {
            // A ray never leaves its home stretch: cull before placing it on the ground.
            const float homeX = WORLD_UNITS_PER_M * ray.mHomeM;
            // The reach is the patrol half-width plus one body length.
            const float reach = WORLD_UNITS_PER_M * ray.mRangeM + ray.mSizePx;
            if (homeX + reach < view.mCamX || homeX - reach > view.mCamX + view.mW) {
                continue;
            }
            const AnimalPose pose = PlaceRay(world, ray, view.mTime);
            DrawAnimal(ray.mKind, pose.mX, pose.mY, ray.mSizePx, pose.mYaw, pose.mTail, 0.0f, view);
        }
    }
    for (int i = 0; i < SHARK_COUNT; ++i) {
        const Shark& s = GetShark(state, i);
        // Sharks with y below 0 are not yet placed.
        if (s.mY < 0.0f) {
            continue;
        }
        const SharkDef& d = GetSharkDef(i);
        // Pitch is scaled to 0.8 and by |cos yaw|. For example, in full side view it tilts at 0.8
        // of the pitch, and head-on (yaw π/2) it does not tilt at all.
        DrawAnimal(d.mKind, s.mX, s.mY, d.mSizePx, s.mYaw, s.mTail,
                   0.8f * s.mPitch * std::fabs(std::cos(s.mYaw)), view);
    }
    DrawInk(view, state);
}

} // namespace SeaLife
