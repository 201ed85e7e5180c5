#include "platform/present/scaled_blit.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "assets/picture.hpp"

namespace platform {

namespace {

constexpr int kBytesPerPixel = 4;

std::uint32_t* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

const std::uint32_t* Row(const SDL_Surface* surface, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// Every pixel of `area` from the frame pixel it shows; a window row that shows the same
// frame row as the one above is a copy of it.
void DrawSampled(const SDL_Surface* frame, const Viewport& viewport, SDL_Surface* target,
                 const SDL_Rect& area) {
  std::vector<int> columns(area.w);
  for (int i = 0; i < area.w; ++i) columns[i] = viewport.FrameX(area.x + i);
  int shownRow = -1;
  const std::uint32_t* above = nullptr;
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* out = Row(target, y) + area.x;
    const int row = viewport.FrameY(y);
    if (row == shownRow) {
      std::memcpy(out, above, static_cast<std::size_t>(area.w) * kBytesPerPixel);
    } else {
      const std::uint32_t* in = Row(frame, row);
      for (int i = 0; i < area.w; ++i) out[i] = in[columns[i]];
    }
    shownRow = row;
    above = out;
  }
}

// A window pixel's weights are out of this; 8 bits each keep a channel's weighted sum of
// a red-blue or green-alpha pair within its 16 bits.
constexpr int kWholeWeight = 256;
constexpr std::uint32_t kEvenBytes = 0x00FF00FFu;
constexpr std::uint32_t kHalfWeights = 0x00800080u;  // rounds both channels of a pair

// Along one axis, the frame pixels each window pixel covers and their shares of it: for
// window pixel i, Weights[Offsets[i] ... Offsets[i + 1]) for frame pixels from First[i].
struct Taps {
  std::vector<int> First;
  std::vector<int> Offsets{0};
  std::vector<std::uint16_t> Weights;

  int Count(int i) const { return Offsets[i + 1] - Offsets[i]; }
  const std::uint16_t* Of(int i) const { return Weights.data() + Offsets[i]; }
};

// The taps of window pixels [from, from + count) of an area `areaLength` long showing
// `frameLength` frame pixels. Window pixel g spans [g * F, (g + 1) * F) in units of 1/A of
// a frame pixel, and frame pixel c spans [c * A, (c + 1) * A): its share is the overlap.
Taps AxisTaps(int from, int count, int areaLength, int frameLength) {
  const std::int64_t a = areaLength;
  const std::int64_t f = frameLength;
  Taps taps;
  taps.First.reserve(count);
  for (int g = from; g < from + count; ++g) {
    const std::int64_t begin = g * f;
    const std::int64_t end = begin + f;
    const int first = static_cast<int>(begin / a);
    const int last = std::min(static_cast<int>((end - 1) / a), frameLength - 1);
    taps.First.push_back(first);
    int given = 0;
    for (int c = first; c <= last; ++c) {
      const std::int64_t overlap = std::min((c + 1) * a, end) - std::max(c * a, begin);
      const int rounded = static_cast<int>((overlap * kWholeWeight + f / 2) / f);
      const int weight = c == last ? kWholeWeight - given : std::min(rounded, kWholeWeight - given);
      taps.Weights.push_back(static_cast<std::uint16_t>(weight));
      given += weight;
    }
    taps.Offsets.push_back(static_cast<int>(taps.Weights.size()));
  }
  return taps;
}

// Adds a pixel's share to the running sums of its red-blue and green-alpha pairs.
void Add(std::uint32_t pixel, std::uint32_t weight, std::uint32_t& evens, std::uint32_t& odds) {
  evens += (pixel & kEvenBytes) * weight;
  odds += ((pixel >> 8) & kEvenBytes) * weight;
}

std::uint32_t Mixed(std::uint32_t evens, std::uint32_t odds) {
  return ((evens >> 8) & kEvenBytes) | (odds & ~kEvenBytes);
}

// One frame row across the area's columns.
void MixRow(const std::uint32_t* in, const Taps& columns, std::uint32_t* out) {
  const int width = static_cast<int>(columns.First.size());
  for (int i = 0; i < width; ++i) {
    const std::uint32_t* at = in + columns.First[i];
    const int count = columns.Count(i);
    if (count == 1) {
      out[i] = *at;
      continue;
    }
    const std::uint16_t* weights = columns.Of(i);
    std::uint32_t evens = kHalfWeights;
    std::uint32_t odds = kHalfWeights;
    for (int t = 0; t < count; ++t) Add(at[t], weights[t], evens, odds);
    out[i] = Mixed(evens, odds);
  }
}

int MostTaps(const Taps& taps) {
  int most = 1;
  for (int i = 0; i + 1 < static_cast<int>(taps.Offsets.size()); ++i) {
    most = std::max(most, taps.Count(i));
  }
  return most;
}

// Frame rows mixed across the area's columns, each kept while the window rows below may
// still take a share of it: the frame rows a window row covers follow one another, so a
// ring as long as the most any window row covers holds them all.
class MixedRows {
 public:
  MixedRows(const SDL_Surface* frame, const Taps& columns, int longest)
      : frame_(frame),
        columns_(columns),
        width_(static_cast<int>(columns.First.size())),
        shown_(longest, -1),
        pixels_(static_cast<std::size_t>(longest) * width_) {}

  const std::uint32_t* Get(int row) {
    const int slot = row % static_cast<int>(shown_.size());
    std::uint32_t* pixels = pixels_.data() + static_cast<std::ptrdiff_t>(slot) * width_;
    if (shown_[slot] != row) {
      MixRow(Row(frame_, row), columns_, pixels);
      shown_[slot] = row;
    }
    return pixels;
  }

 private:
  const SDL_Surface* frame_;
  const Taps& columns_;
  int width_;
  std::vector<int> shown_;
  std::vector<std::uint32_t> pixels_;
};

// Every pixel of `area` as the average of the frame under its span: the same as the frame
// drawn nearest neighbour at the next whole multiple and then area-averaged down to the
// viewport, without the large picture between.
void DrawSharp(const SDL_Surface* frame, const Viewport& viewport, SDL_Surface* target,
               const SDL_Rect& area) {
  const Taps columns =
      AxisTaps(area.x - viewport.Area.x, area.w, viewport.Area.w, viewport.Frame.x);
  const Taps rows = AxisTaps(area.y - viewport.Area.y, area.h, viewport.Area.h, viewport.Frame.y);
  const int most = MostTaps(rows);
  MixedRows mixed(frame, columns, most);
  std::vector<const std::uint32_t*> sources(most);
  const std::size_t bytes = static_cast<std::size_t>(area.w) * kBytesPerPixel;
  for (int j = 0; j < area.h; ++j) {
    std::uint32_t* out = Row(target, area.y + j) + area.x;
    const int count = rows.Count(j);
    if (count == 1) {
      std::memcpy(out, mixed.Get(rows.First[j]), bytes);
      continue;
    }
    for (int t = 0; t < count; ++t) sources[t] = mixed.Get(rows.First[j] + t);
    const std::uint16_t* weights = rows.Of(j);
    for (int i = 0; i < area.w; ++i) {
      std::uint32_t evens = kHalfWeights;
      std::uint32_t odds = kHalfWeights;
      for (int t = 0; t < count; ++t) Add(sources[t][i], weights[t], evens, odds);
      out[i] = Mixed(evens, odds);
    }
  }
}

// Unscaled, each row is a plain copy.
void DrawUnscaled(const SDL_Surface* frame, const Viewport& viewport, SDL_Surface* target,
                  const SDL_Rect& area) {
  const int frameX = area.x - viewport.Area.x;
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::memcpy(Row(target, y) + area.x, Row(frame, y - viewport.Area.y) + frameX,
                static_cast<std::size_t>(area.w) * kBytesPerPixel);
  }
}

bool Unscaled(const Viewport& viewport) {
  return viewport.Area.w == viewport.Frame.x && viewport.Area.h == viewport.Frame.y;
}

}  // namespace

bool SameLayout(const SDL_Surface* a, const SDL_Surface* b) {
  const SDL_PixelFormat& x = *a->format;
  const SDL_PixelFormat& y = *b->format;
  return x.BytesPerPixel == kBytesPerPixel && y.BytesPerPixel == kBytesPerPixel &&
         x.Rmask == y.Rmask && x.Gmask == y.Gmask && x.Bmask == y.Bmask;
}

bool ShownAsIs(const Viewport& viewport, const SDL_Surface* target) {
  const SDL_PixelFormat& format = *target->format;
  Uint32 red = 0, green = 0, blue = 0, alpha = 0;
  int bits = 0;
  SDL_PixelFormatEnumToMasks(assets::kPixelFormat, &bits, &red, &green, &blue, &alpha);
  const SDL_Rect bounds{0, 0, target->w, target->h};
  SDL_Rect inside{};
  return format.BytesPerPixel == kBytesPerPixel && format.Rmask == red && format.Gmask == green &&
         format.Bmask == blue && Unscaled(viewport) &&
         SDL_IntersectRect(&viewport.Area, &bounds, &inside) &&
         SDL_RectEquals(&inside, &viewport.Area);
}

void DrawScaled(const SDL_Surface* frame, const Viewport& viewport, SDL_Surface* target,
                const SDL_Rect& area) {
  const SDL_Rect bounds{0, 0, target->w, target->h};
  SDL_Rect drawn{};
  if (!SDL_IntersectRect(&area, &viewport.Area, &drawn)) return;
  if (!SDL_IntersectRect(&drawn, &bounds, &drawn)) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  if (Unscaled(viewport)) {
    DrawUnscaled(frame, viewport, target, drawn);
  } else if (viewport.Sharp) {
    DrawSharp(frame, viewport, target, drawn);
  } else {
    DrawSampled(frame, viewport, target, drawn);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

}  // namespace platform
