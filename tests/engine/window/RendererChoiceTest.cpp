/*
 * Checks the choice between OpenGL and software drawing from plain facts, without opening a
 * window. WhySoftware gives a reason to draw in software, or nothing when OpenGL stays; WhyKept
 * gives the reason for staying, and IsSoftwareRasteriser judges a drawer by its name.
 */
#include <gmock/gmock.h>

#include "engine/window/RendererChoice.h"

namespace {

using RendererChoice::Facts;
using testing::HasSubstr;
using testing::Optional;

TEST(RendererChoiceTest, ASoftwareRasteriserIsLeftUnaskedForTheGamesOwnSoftwarePath) {
  // Before OpenGL is tried, and once it has named what draws it.
  EXPECT_EQ(RendererChoice::WhySoftware({}), std::nullopt);
  EXPECT_THAT(RendererChoice::WhySoftware({.drawer = "llvmpipe (LLVM 15.0.6, 256 bits)"}),
              Optional(HasSubstr("OpenGL here is llvmpipe (LLVM 15.0.6, 256 bits)")));
  EXPECT_THAT(RendererChoice::WhySoftware({.drawer = "Software Rasterizer"}),
              Optional(HasSubstr("OpenGL here is")));
  EXPECT_EQ(RendererChoice::WhySoftware({.drawer = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}),
            std::nullopt);
  // A missing render node is enough by itself, before any drawer has been named.
  EXPECT_THAT(RendererChoice::WhySoftware({.hasRenderNode = false}),
              Optional(std::string("there is no graphics card")));
}

TEST(RendererChoiceTest, WhatThePlayerAsksForOverridesTheChoice) {
  struct Case {
    Facts facts;
    std::optional<std::string> reason;
  };
  // A request for the GPU or a hinted driver wins even where both other facts speak for software,
  // and a request for software wins over a real graphics card.
  const Case cases[] = {
      {{.wanted = "gpu", .hasRenderNode = false, .drawer = "llvmpipe"}, std::nullopt},
      {{.wanted = "software"}, "as asked"},
      {{.wanted = "software", .drawer = "Mesa Intel(R) UHD Graphics 620"}, "as asked"},
      {{.isDriverHinted = true, .hasRenderNode = false, .drawer = "softpipe"}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RendererChoice::WhySoftware(c.facts), c.reason) << c.facts.wanted << " " << c.facts.drawer;
  }
}

TEST(RendererChoiceTest, TheLogSaysWhyOpenGlIsKept) {
  struct Case {
    Facts facts;
    std::string reason;
  };
  // The order of the reasons shows here: the request and the hint are named although both drawers
  // are software. With nothing but defaults there is no drawer name to go by, which leads to the
  // last reason.
  const Case cases[] = {
      {{.wanted = "gpu", .drawer = "llvmpipe"}, "as asked"},
      {{.isDriverHinted = true, .drawer = "softpipe"}, "SDL_RENDER_DRIVER names it"},
      {{.drawer = "Mesa Intel(R) UHD Graphics 620"}, "it draws on a graphics card"},
      {{}, "it is not OpenGL, and the machine shows a graphics card"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RendererChoice::WhyKept(c.facts), c.reason) << c.facts.wanted << " " << c.facts.drawer;
  }
}

TEST(RendererChoiceTest, RasterisersAreKnownByNameWhateverTheirCase) {
  for (const char* name : {"llvmpipe", "LLVMPIPE", "softpipe", "swrast", "Software Rasterizer"}) {
    EXPECT_TRUE(RendererChoice::IsSoftwareRasteriser(name)) << name;
  }
  // An empty name means that no drawer is known and must not count as software. SSE2 is a
  // processor feature, but here it is only part of a graphics card's name.
  for (const char* name : {"", "AMD Radeon RX 6600", "NVIDIA GeForce GTX 1060/PCIe/SSE2"}) {
    EXPECT_FALSE(RendererChoice::IsSoftwareRasteriser(name)) << name;
  }
}

}  // namespace
