#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/rolls/painting/point.hpp"

// The reveal painters' pixel work over RGBA8 bytes (row 0 at the bottom):
// pixels of an example picture are copied into a working copy where a brush,
// a band between two strokes or a row sweep passes. Each writer returns how
// many pixels it wrote and widens `touched` by them.
namespace PixelReveal {

struct Box {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  void add(int x, int y);
};

// Reveal copies a showing example pixel into a copy pixel not yet opaque;
// Erase clears a copy pixel that still shows where the example shows.
enum class Rule { Reveal, Erase };

struct Canvas {
  std::span<std::uint8_t> copy;
  int width = 0;
  int height = 0;
  // May differ in size from the copy: outside it reads as transparent.
  std::span<const std::uint8_t> example;
  int example_width = 0;
  int example_height = 0;
  Box touched;
  Rule rule = Rule::Reveal;

  std::uint8_t ExampleAlpha(int i, int j) const;
  // The write rule (see Rule); 1 when written.
  int Write(int i, int j);
};

enum class Brush { Ellipse, Circle };

// The half-open window [startX, finishX) x [startY, finishY) of a brush.
struct Window {
  int startX = 0;
  int startY = 0;
  int finishX = 0;
  int finishY = 0;
};

// R(size / (high - low) * (p - low)) + offset, R rounding the single
// precision product to the nearest integer, halves to even; a product out of
// the int range is clamped first, a NaN is 0.
int MapAxis(int size, float low, float high, float p, int offset);
int ClampToTexture(int value, int size);

// A start below 0 becomes 0; a finish above the size becomes size - 1.
Window GroupWindow(int x, int y, int radius, int width, int height);
bool ChekColorOfGroupPixels(const Canvas& canvas, const Window& window);
int ChangeGroupPixels(Canvas& canvas, const Window& window, int x, int y, int radius, Brush brush);

float Distance(const Roles::Point& p1, const Roles::Point& p2);
// The first point of the list with the smallest x, largest x, largest y,
// smallest y.
Roles::Point Left(const std::vector<Roles::Point>& points);
Roles::Point Right(const std::vector<Roles::Point>& points);
Roles::Point Top(const std::vector<Roles::Point>& points);
Roles::Point Bottom(const std::vector<Roles::Point>& points);
int FindMin(int a, int b, int c, int d);
int FindMax(int a, int b, int c, int d);

// The four corners of the band from `from` to `to` (neither axis equal):
// P-, P+, Q-, Q+ after ordering the points by y.
std::vector<Roles::Point> BandCorners(Roles::Point from, Roles::Point to, int radius);
// Fills the band of half-width `radius` between two stroke points.
int DrawRectangle(Canvas& canvas, const Roles::Point& from, const Roles::Point& to, int radius);

// Copies every showing example pixel of the rows startY down to lastRow
// (inclusive) into the copy, whatever the copy holds.
int SweepRows(Canvas& canvas, int startY, int lastRow);

// Every pixel transparent black.
void Clear(std::span<std::uint8_t> pixels);

}  // namespace PixelReveal
