#include "core/content/Content.h"
#include "core/defines/DefineManager.h"
#include "core/text/LocalizationManager.h"
#include "engine/files/Paths.h"

int main(int argc, char** argv) try {
  const Path folder = argc > 1 ? Path(argv[1]) : Paths::content();
  Content::OpenTexts(folder);
  Content::OpenTables(folder);
} catch (const ContentError& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
