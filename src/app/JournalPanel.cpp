/*
 * Draws the fish journal panel from the game's journal. update rewrites the texts only when the
 * journal, the language or the touch layout changed, or when forced. draw reads only: it paints
 * the panel and thumbnail boxes, paints the crab and octopus from triangles, draws each fish from
 * its sprite sheet (tinted black while not found), then places the texts. Every position comes
 * from JournalText::LayoutFor, which Contains also uses. Until createTexts has run, update and
 * draw return at once because they test mTitle.
 */
#include "JournalPanel.hpp"

#include "Draw.hpp"
#include "Game.hpp"
#include "HudBoard.hpp"
#include "MathUtil.hpp"

#include <cmath>

namespace {

// Panel fill is nearly opaque (alpha 232), so the scene barely shows through the journal.
const SDL_Color PANEL_FILL = Rgba(10, 20, 28, 232);
const SDL_Color THUMB_FILL = Rgba(120, 150, 165, 64); // light enough for a dark silhouette to show
const SDL_Color RULE = Rgba(236, 230, 212, 70);
const SDL_Color SILHOUETTE = Rgba(0, 0, 0, 150);
const SDL_Color CRAB_SHELL = Rgba(196, 92, 52, 255);
const SDL_Color OCTOPUS_SKIN = Rgba(160, 86, 104, 255);

// Starts with a blank so each text has an image before update writes it.
Text* MakeText(int size, int r, int g, int b, int a) {
    Text* text = new Text(0, 0, 0, 0, size, 0, 0, 0, 0, r, g, b, a);
    text->updateText(" ");
    return text;
}

// A fan of 16 triangles around the centre, each spanning 2π/16 ≈ 0.39 rad. All corners share one
// colour, so the shape is flat.
void Ellipse(GeometryBatch& batch, float cx, float cy, float rx, float ry, SDL_Color c) {
    constexpr int SEGMENTS = 16;
    const float step = 2.0f * PI_F / static_cast<float>(SEGMENTS);
    for (int i = 0; i < SEGMENTS; ++i) {
        const float a0 = step * static_cast<float>(i);
        const float a1 = step * static_cast<float>(i + 1);
        batch.tri({cx, cy}, {cx + rx * std::cos(a0), cy + ry * std::sin(a0)},
                  {cx + rx * std::cos(a1), cy + ry * std::sin(a1)}, c, c, c);
    }
}

// The net's two catches have no sprite sheet: a small picture of each, in one colour so that the
// silhouette is the same shape.
void PaintCrab(GeometryBatch& batch, float cx, float cy, SDL_Color c) {
    // side -1 and 1 mirror each offset through s. Per side there are three legs rooted 6, 11 and
    // 16 px out, each bent at a knee and ending 10 px below it; a claw arm rises to an elbow 20 px
    // out and 10 px up with a pincer oval; and an eye stalk ends in a dot. The body oval comes
    // last, over the leg roots.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        for (int leg = 0; leg < 3; ++leg) {
            const float lx = cx + s * (6.0f + 5.0f * static_cast<float>(leg));
            const Vec2 knee{lx + s * 8.0f, cy - 2.0f + 3.0f * static_cast<float>(leg)};
            HudText::Segment(batch, {lx, cy + 4.0f}, knee, 2.2f, c);
            HudText::Segment(batch, knee, {knee.x + s * 5.0f, knee.y + 10.0f}, 1.8f, c);
        }
        const Vec2 elbow{cx + s * 20.0f, cy - 10.0f};
        HudText::Segment(batch, {cx + s * 12.0f, cy - 4.0f}, elbow, 3.0f, c);
        Ellipse(batch, elbow.x + s * 4.0f, elbow.y - 5.0f, 6.0f, 4.5f, c);
        HudText::Segment(batch, {cx + s * 4.0f, cy - 8.0f}, {cx + s * 5.0f, cy - 14.0f}, 1.5f, c);
        Ellipse(batch, cx + s * 5.0f, cy - 15.0f, 1.8f, 1.8f, c);
    }
    Ellipse(batch, cx, cy, 16.0f, 10.0f, c);
}

void PaintOctopus(GeometryBatch& batch, float cx, float cy, SDL_Color c) {
    Ellipse(batch, cx, cy - 10.0f, 12.0f, 13.0f, c);
    for (int arm = 0; arm < 8; ++arm) {
        const float spread = (static_cast<float>(arm) - 3.5f) / 3.5f; // -1 ... 1
        Vec2 prev{cx + 7.0f * spread, cy};
        float width = 3.4f;
        for (int seg = 1; seg <= 5; ++seg) {
            const float t = static_cast<float>(seg) / 5.0f;
            const Vec2 next{cx + spread * (7.0f + 26.0f * t) +
                                3.0f * std::sin(3.0f * t + static_cast<float>(arm)),
                            cy + 16.0f * t - 6.0f * t * t * std::fabs(spread)};
            HudText::Segment(batch, prev, next, width, c);
            prev = next;
            width *= 0.8f;
        }
    }
}

} // namespace

// Each entry has a larger name line and two smaller detail lines. mShownKey -1 makes the first
// update write the texts even without force.
void JournalPanel::createTexts() {
    mTitle = MakeText(22, 240, 226, 190, 255);
    mFound = MakeText(17, 255, 214, 120, 255);
    mTotals = MakeText(15, 236, 230, 212, 240);
    mFooter = MakeText(14, 170, 190, 196, 230);
    for (Text*& group : mGroups) {
        group = MakeText(17, 240, 226, 190, 255);
    }
    for (auto& lines : mLines) {
        lines[0] = MakeText(16, 246, 238, 218, 255);
        lines[1] = MakeText(12, 200, 210, 212, 240);
        lines[2] = MakeText(12, 200, 210, 212, 240);
    }
    mShownKey = -1;
}

// Nulling mTitle makes update and draw return early afterwards.
void JournalPanel::destroyTexts() {
    for (Text** text : {&mTitle, &mFound, &mTotals, &mFooter}) {
        delete *text;
        *text = nullptr;
    }
    for (Text*& group : mGroups) {
        delete group;
        group = nullptr;
    }
    for (auto& lines : mLines) {
        for (Text*& line : lines) {
            delete line;
            line = nullptr;
        }
    }
}

void JournalPanel::update(const Game& game, bool touchLayout, bool force) {
    if (!mTitle) {
        return;
    }
    const Language lang = CurrentLanguage();
    // Packs language and layout into one number, language times two plus one for touch; language 1
    // on touch gives 3.
    const int key = static_cast<int>(lang) * 2 + (touchLayout ? 1 : 0);
    const Journal& journal = game.journal();
    // mShown is a stored copy of the journal, compared by ==, so any change to an entry or total
    // rewrites every text.
    if (!force && key == mShownKey && journal == mShown) {
        return;
    }
    mShownKey = key;
    mShown = journal;
    mTitle->updateText("%s", JournalText::Title(lang));
    mFound->updateText("%s", JournalText::FoundLine(journal, lang).c_str());
    mTotals->updateText("%s", JournalText::TotalsLine(journal, lang).c_str());
    mFooter->updateText("%s", JournalText::Footer(touchLayout, lang).c_str());
    for (int g = 0; g < JournalText::GROUP_COUNT; ++g) {
        mGroups[static_cast<size_t>(g)]->updateText("%s", JournalText::GroupTitle(g, lang));
    }
    for (int kind = 0; kind < JOURNAL_KINDS; ++kind) {
        const auto lines = JournalText::EntryLines(journal, kind, lang);
        for (int i = 0; i < JournalText::LINES_PER_ENTRY; ++i) {
            mLines[static_cast<size_t>(kind)][static_cast<size_t>(i)]->updateText(
                "%s", lines[static_cast<size_t>(i)].c_str());
        }
    }
}

// The rectangle is half-open, so a point exactly on the right or bottom edge is outside. It reads
// the same globals and layout as draw, so a click matches what is shown.
bool JournalPanel::Contains(int x, int y) {
    const SDL_FRect r = JournalText::LayoutFor(GlobalScreenWidth, GlobalScreenHeight).mPanel;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    return fx >= r.x && fx < r.x + r.w && fy >= r.y && fy < r.y + r.h;
}

// Draws in three passes: batched geometry, sprites, texts. Each pass lands over the one before it.
void JournalPanel::draw(const Game& game) const {
    if (!mTitle) {
        return;
    }
    using namespace JournalText;
    const Layout l = LayoutFor(GlobalScreenWidth, GlobalScreenHeight);
    const Journal& journal = game.journal();
    static GeometryBatch sBatch; // scratch: flush() keeps its storage
    HudText::FramePanel(sBatch, l.mPanel.x, l.mPanel.y, l.mPanel.w, l.mPanel.h, PANEL_FILL);
    sBatch.rect(l.mPanel.x + 18.0f, l.mRuleY, l.mPanel.w - 36.0f, 1.0f, RULE);
    for (int kind = 0; kind < JOURNAL_KINDS; ++kind) {
        const SDL_Point at = l.mEntries[static_cast<size_t>(kind)];
        const float bx = static_cast<float>(at.x);
        const float by = static_cast<float>(at.y + 4);
        sBatch.rect(bx, by, static_cast<float>(THUMB_W), static_cast<float>(THUMB_H), THUMB_FILL);
        const bool found = journal.entry(kind).found();
        const float cx = bx + 0.5f * static_cast<float>(THUMB_W);
        const float cy = by + 0.5f * static_cast<float>(THUMB_H);
        // Only the two net catches are painted; every fish kind gets just its box here and its
        // sprite in the next loop.
        if (kind == CATCH_CRAB) {
            PaintCrab(sBatch, cx, cy + 2.0f, found ? CRAB_SHELL : SILHOUETTE);
        } else if (kind == CATCH_OCTOPUS) {
            PaintOctopus(sBatch, cx, cy + 2.0f, found ? OCTOPUS_SKIN : SILHOUETTE);
        }
    }
    // Flushed before the sprites are drawn, so the boxes lie beneath the fish.
    sBatch.flush();

    // Fish from their sheets: the side view, fitted into the box.
    for (int kind = 0; kind < SPECIES_COUNT; ++kind) {
        const SpriteSheet& sheet = game.mFishes.mSheets[static_cast<size_t>(kind)];
        if (!sheet.loaded()) {
            continue;
        }
        const SDL_Point at = l.mEntries[static_cast<size_t>(kind)];
        const float cw = static_cast<float>(sheet.cellWidth());
        const float ch = static_cast<float>(sheet.cellHeight());
        // Fits the cell into the box less 2 px each side, keeping its aspect: a 128×64 cell gives
        // min(84/128, 46/64) ≈ 0.66.
        const float scale =
            std::min((static_cast<float>(THUMB_W) - 4.0f) / cw, (static_cast<float>(THUMB_H) - 4.0f) / ch);
        const float cx = static_cast<float>(at.x) + 0.5f * static_cast<float>(THUMB_W);
        const float cy = static_cast<float>(at.y + 4) + 0.5f * static_cast<float>(THUMB_H);
        if (journal.entry(kind).found()) {
            sheet.draw(0, 0, cx, cy, 0.5f * cw, 0.5f * ch, scale, 0.0f, false, Rgba(255, 255, 255, 255));
        } else {
            // The colour texture tinted black: its own alpha gives the outline (the sheet's
            // silhouette texture adds light and cannot darken).
            sheet.draw(0, 0, cx, cy, 0.5f * cw, 0.5f * ch, scale, 0.0f, false, SILHOUETTE);
        }
    }

    // Skips texts that are null.
    auto place = [](Text* text, int x, int y) {
        if (text) {
            text->setPosition(x, y);
            text->draw();
        }
    };
    place(mTitle, l.mTitle.x, l.mTitle.y);
    if (mFound) {
        // Right-aligned: the line ends at mFoundRight, so its left edge is that point minus the
        // rendered width.
        place(mFound, l.mFoundRight.x - mFound->mDest.w, l.mFoundRight.y);
    }
    place(mTotals, l.mTotals.x, l.mTotals.y);
    for (int g = 0; g < GROUP_COUNT; ++g) {
        place(mGroups[static_cast<size_t>(g)], l.mGroupTitles[static_cast<size_t>(g)].x,
              l.mGroupTitles[static_cast<size_t>(g)].y);
    }
    // Offsets within an entry of height 64: the name at 2, the detail lines at 23 and 40.
    static constexpr int LINE_Y[LINES_PER_ENTRY] = {2, 23, 40};
    for (int kind = 0; kind < JOURNAL_KINDS; ++kind) {
        const SDL_Point at = l.mEntries[static_cast<size_t>(kind)];
        for (int i = 0; i < LINES_PER_ENTRY; ++i) {
            place(mLines[static_cast<size_t>(kind)][static_cast<size_t>(i)], at.x + TEXT_INSET,
                  at.y + LINE_Y[i]);
        }
    }
    if (mFooter) {
        // Centred: half the rendered width left of the layout's centre x.
        place(mFooter, l.mFooter.x - mFooter->mDest.w / 2, l.mFooter.y);
    }
}
