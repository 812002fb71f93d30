#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"
#include "engine/files/FileSystem.h"

/// One photo: a band of the screen, in pixels, that starts `offsetY` above the bottom edge.
class ScreenshotMaker {
public:
  ScreenshotMaker(int width, int height, int offsetY) : _width(width), _height(height), _offsetY(offsetY) {}

  static ScreenshotMaker OfWholeScreen();
  /// Without the strips that the header and the menu lie on.
  static ScreenshotMaker OfRoom();

  void ReadScreen();
  const Bitmap& createdTexture() const { return _pixels; }
  Sprite CreateSprite() const { return Sprite::FromBitmap(_pixels, "screenshot"); }
  /// Logs why when it fails.
  bool SaveAsPng(const Path& path) const;

private:
  int _width, _height, _offsetY;
  Bitmap _pixels;
};
