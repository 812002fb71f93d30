#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

/// A fresh engine with one empty scene. A fault that the test does not take out of `faults` fails it.
class EngineTest : public testing::Test {
protected:
  ~EngineTest() override {
    Engine::Shutdown();
    EXPECT_EQ(faults, std::vector<std::string>());
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step();
  }
  static void Seconds(float seconds) { Frames(RoundToInt(seconds / Time::Step)); }

  Node& scene = Scenes::root().AddChild("test");
  /// Something for routines and tweens to belong to.
  Component& owner = scene.AddChild("owner").Add<Component>();
  std::vector<std::string> faults;

private:
  Connection _log = Log::onLine().Connect([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Fault) faults.emplace_back(line);
  });
};
