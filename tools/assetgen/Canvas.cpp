/*
 * Provides straight-alpha RGBA images that can be pasted, blended and box-scaled, a PNG writer
 * built by hand on zlib, a PNG loader through SDL_image, and the Canvas that painters draw on. A
 * Canvas holds a surface SUPERSAMPLE times the target size and a software renderer on it. begin()
 * swaps that renderer into GlobalGameRenderer and zooms the view so callers work in target pixels,
 * and end() restores the previous renderer and zoom. reduceInto() flushes pending draws and
 * averages each block back into an Image. The destructor runs end() if the canvas is still the
 * active renderer.
 */
#include "Canvas.hpp"

#include "Draw.hpp"
#include "FileOut.hpp"
#include "Log.hpp"

#include <SDL_image.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

void Image::create(int w, int h) {
    mW = w;
    mH = h;
    // The buffer is zero-filled, so a new image is fully transparent, and calling this again
    // throws away the old pixels.
    mPixels.assign(static_cast<size_t>(w) * h * 4, 0);
}

void Image::paste(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.mH; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= mH) {
            continue;
        }
        for (int x = 0; x < src.mW; ++x) {
            int tx = x + dx;
            if (tx >= 0 && tx < mW) {
                std::memcpy(at(tx, ty), src.at(x, y), 4);
            }
        }
    }
}

void Image::blendOver(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.mH; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= mH) {
            continue;
        }
        for (int x = 0; x < src.mW; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= mW) {
                continue;
            }
            const uint8_t* s = src.at(x, y);
            uint8_t* d = at(tx, ty);
            float sa = s[3] / 255.0f;
            float da = d[3] / 255.0f;
            // This is the Porter-Duff "over" alpha; for example, sa 0.5 over da 1.0 gives oa 1.0,
            // and sa 0.5 over da 0.0 gives oa 0.5.
            float oa = sa + da * (1.0f - sa);
            // When both pixels are fully transparent, the divide below would be by zero, so the
            // destination is left as it is.
            if (oa <= 0.0f) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                // Each colour is weighted by its own coverage and then divided by oa, so the
                // stored result stays straight alpha rather than premultiplied.
                float v = (s[c] * sa + d[c] * da * (1.0f - sa)) / oa;
                d[c] = static_cast<uint8_t>(std::min(255.0f, v + 0.5f));
            }
            d[3] = static_cast<uint8_t>(std::min(255.0f, oa * 255.0f + 0.5f));
        }
    }
}

Image ScaleImage(const Image& src, int w, int h) {
    Image out;
    out.create(w, h);
    if (w <= 0 || h <= 0 || src.mW <= 0 || src.mH <= 0) {
        return out;
    }
    // Each output pixel covers an sx-by-sy block of source pixels; scaling 10 pixels down to 4
    // gives sx 2.5, so x=0 reads source 0..1 and x=1 reads source 2..4.
    float sx = static_cast<float>(src.mW) / w;
    float sy = static_cast<float>(src.mH) / h;
    for (int y = 0; y < h; ++y) {
        int y0 = static_cast<int>(y * sy);
        // The max keeps at least one source row when upscaling; for a 2-row source scaled to 4
        // rows, y=1 gives y0 0 and y1 1.
        int y1 = std::max(y0 + 1, std::min(src.mH, static_cast<int>((y + 1) * sy)));
        for (int x = 0; x < w; ++x) {
            int x0 = static_cast<int>(x * sx);
            int x1 = std::max(x0 + 1, std::min(src.mW, static_cast<int>((x + 1) * sx)));
            double r = 0, g = 0, b = 0, a = 0;
            for (int yy = y0; yy < y1; ++yy) {
                for (int xx = x0; xx < x1; ++xx) {
                    const uint8_t* p = src.at(xx, yy);
                    // Colour is weighted by alpha, so transparent pixels add nothing and leave no
                    // dark fringe at edges.
                    double pa = p[3];
                    r += p[0] * pa;
                    g += p[1] * pa;
                    b += p[2] * pa;
                    a += pa;
                }
            }
            uint8_t* d = out.at(x, y);
            int n = (x1 - x0) * (y1 - y0);
            // A block with no coverage keeps the zeros from create(), which is transparent black.
            if (a > 0) {
                d[0] = static_cast<uint8_t>(std::min(255.0, r / a + 0.5));
                d[1] = static_cast<uint8_t>(std::min(255.0, g / a + 0.5));
                d[2] = static_cast<uint8_t>(std::min(255.0, b / a + 0.5));
                // Alpha is averaged over every pixel in the block, transparent ones included, so
                // partly covered blocks come out partly transparent.
                d[3] = static_cast<uint8_t>(std::min(255.0, a / n + 0.5));
            }
        }
    }
    return out;
}

namespace {

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    // PNG stores lengths, sizes and CRCs as big-endian words.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBe32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the chunk type and data but not the length word before them.
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBe32(out, static_cast<uint32_t>(crc));
}

} // namespace

// PNG by hand with zlib: one fixed row filter and a moderate compression level keep the
// generator fast; the bytes depend on the pixels only.
bool SavePng(const Image& img, const std::string& path) {
    const size_t stride = static_cast<size_t>(img.mW) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * img.mH);
    for (int y = 0; y < img.mH; ++y) {
        const uint8_t* row = img.mPixels.data() + stride * y;
        // Each row starts with its filter-type byte.
        raw.push_back(1); // "Sub": each byte minus the one a pixel to the left
        for (size_t i = 0; i < stride; ++i) {
            // The difference wraps modulo 256 through the uint8_t cast, which is how the Sub
            // filter is defined; the first pixel of a row is stored unchanged.
            raw.push_back(static_cast<uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0)));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    // compressBound gives room for the worst case, so failure here is a zlib error rather than a
    // too-small buffer.
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 4) != Z_OK) {
        LOG_ERROR("can't compress %s", path.c_str());
        return false;
    }
    // The vector is cut down to the size compress2 actually wrote, so no trailing bytes end up in
    // IDAT.
    packed.resize(packedSize);
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBe32(header, static_cast<uint32_t>(img.mW));
    PutBe32(header, static_cast<uint32_t>(img.mH));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, deflate, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return WriteWholeFile(path, out);
}

bool LoadPng(const std::string& path, Image& img) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return false;
    }
    // Converting to RGBA32 makes the byte order R, G, B, A, which is the order Image expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        return false;
    }
    img.create(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because the surface pitch can be wider than w*4.
        std::memcpy(img.at(0, y), static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

Canvas::Canvas(int w, int h) : mW(w), mH(h) {
    // With SUPERSAMPLE 4, a 240x144 canvas gets a 960x576 surface.
    mSurface =
        SDL_CreateRGBSurfaceWithFormat(0, w * SUPERSAMPLE, h * SUPERSAMPLE, 32, SDL_PIXELFORMAT_RGBA32);
    // On failure mRenderer stays null, so ok() reports false and the other methods skip their
    // work.
    if (!mSurface) {
        LOG_ERROR("can't create a %dx%d canvas: %s", w, h, SDL_GetError());
        return;
    }
    mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    if (!mRenderer) {
        LOG_ERROR("can't create a software renderer: %s", SDL_GetError());
    }
}

Canvas::~Canvas() {
    // If the canvas is still the active renderer, the previous renderer and zoom are restored
    // first, so GlobalGameRenderer never points at a destroyed renderer.
    if (GlobalGameRenderer == mRenderer && mRenderer) {
        end();
    }
    if (mRenderer) {
        SDL_DestroyRenderer(mRenderer);
    }
    if (mSurface) {
        SDL_FreeSurface(mSurface);
    }
}

void Canvas::begin() {
    mPrevRenderer = GlobalGameRenderer;
    GlobalGameRenderer = mRenderer;
    // The zoom of SUPERSAMPLE makes one target pixel cover a 4x4 block of the surface.
    SetViewZoom(static_cast<float>(SUPERSAMPLE), 0.0f, 0.0f);
    setOpaque(false);
    clear();
}

void Canvas::end() {
    if (mRenderer) {
        SDL_RenderFlush(mRenderer);
    }
    ResetViewZoom();
    GlobalGameRenderer = mPrevRenderer;
}

void Canvas::clear() {
    if (!mSurface) {
        return;
    }
    if (mRenderer) {
        // Queued draws are flushed first so that none of them land on the surface after it has
        // been cleared.
        SDL_RenderFlush(mRenderer);
    }
    // The surface is cleared row by row, keeping to the pitch, which leaves it transparent black.
    for (int y = 0; y < mSurface->h; ++y) {
        std::memset(static_cast<uint8_t*>(mSurface->pixels) + static_cast<size_t>(y) * mSurface->pitch, 0,
                    static_cast<size_t>(mSurface->w) * 4);
    }
}

void Canvas::setOpaque(bool opaque) {
    if (mRenderer) {
        SDL_SetRenderDrawBlendMode(mRenderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
}

void Canvas::reduceInto(Image& dst, int dx, int dy) {
    if (!mSurface) {
        return;
    }
    if (mRenderer) {
        SDL_RenderFlush(mRenderer);
    }
    const int ss = SUPERSAMPLE;
    const uint8_t* base = static_cast<const uint8_t*>(mSurface->pixels);
    for (int y = 0; y < mH; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst.mH) {
            continue;
        }
        for (int x = 0; x < mW; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst.mW) {
                continue;
            }
            unsigned r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss; ++sy) {
                // p points at the top-left sample of row sy inside the ss-by-ss block for target
                // pixel (x, y).
                const uint8_t* p = base + static_cast<size_t>(y * ss + sy) * mSurface->pitch + x * ss * 4;
                for (int sx = 0; sx < ss; ++sx, p += 4) {
                    r += p[0];
                    g += p[1];
                    b += p[2];
                    a += p[3];
                }
            }
            uint8_t* d = dst.at(tx, ty);
            // A block with no coverage at all is written as transparent black, overwriting
            // whatever dst held.
            if (a == 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            // For example, if 8 of 16 samples hold red 200 at alpha 255 and the rest are empty, r
            // is 1600 and a is 2040, giving red (408000+1020)/2040 = 200.
            d[0] = static_cast<uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
            d[1] = static_cast<uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
            d[2] = static_cast<uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
            // Continuing that example, alpha is (2040+8)/16, which rounds to 128.
            d[3] = static_cast<uint8_t>((a + ss * ss / 2) / (ss * ss));
        }
    }
}
