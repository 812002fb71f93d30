/*
 * Cuts a band out of a screen capture and keeps its pixels. ReadScreen has to run before SaveAsPng
 * or CreateSprite has a picture to work with.
 */
#include "room/photo/ScreenshotMaker.h"

#include "engine/base/Log.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Screen.h"

ScreenshotMaker ScreenshotMaker::OfWholeScreen() {
  const glm::ivec2 screen = Screen::size();
  return {screen.x, screen.y, 0};
}

ScreenshotMaker ScreenshotMaker::OfRoom() {
  const glm::ivec2 screen = Screen::size();
  // On a screen 1920 high the band is 1300 high and starts 370 up; at 960 it is 650 and 185.
  return {screen.x, screen.y * 1300 / 1920, screen.y * 370 / 1920};
}

void ScreenshotMaker::ReadScreen() {
  const Bitmap screen = Renderer::Capture();
  // The crop counts from the top, the offset from the bottom: 1920 - 370 - 1300 starts it at row
  // 250.
  _pixels = screen.Cropped(0, screen.height() - _offsetY - _height, _width, _height);
}

bool ScreenshotMaker::SaveAsPng(const Path& path) const {
  try {
    FileSystem::Current().Replace(path, _pixels.EncodePng(), FileSystem::Flush::No);
    return true;
  } catch (const FileError& error) {
    Log::Error("the photo was not saved: {}", error.what());
    return false;
  }
}
