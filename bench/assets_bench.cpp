// The packaged texts and pictures at start and in use:
//   GetLanguageCached      getLanguage of an id already looked up (every later lookup)
//   GetLanguageFirst       the first lookups of a run: the table read and parsed, then one id
//   DecodeUploadUiImg, DecodeUploadMainIcon   one packaged atlas from its files to textures
//   DecodeUploadTheme      the theme atlas, read, decoded and made into an atlas the same way
//   DecodeUploadAllAtlases the three together: what the start-up pays before the first screen
// Reads the build tree's packaged files (build/assets, beside this program's folder).
// Run by hand: ./build/bench/assets_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/core/AppServices.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/PackagedFiles.h"
#include "app/utils/Log.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/runtime/Runtime.h"

namespace {

using app::AppServices;
using app::AssetsManager;
using app::PackagedFiles;

platform::qt::QtImageCodec codec;

void installRuntime() {
  platform::runtime::Runtime r;
  r.images = &codec;
  if (const char* dir = std::getenv("SORVANI_ASSETS")) {
    r.settings.assetsDir = dir;
  } else {
    r.settings.assetsDir = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets").string();
  }
  platform::runtime::Runtime::install(r);
}

void GetLanguageCached(benchmark::State& state) {
  AppServices::resetForTests();
  auto& assets = AssetsManager::getInstance();
  if (assets.getLanguage("10000027") != "请求超时") state.SkipWithError("no packaged language table");
  for (auto _ : state) benchmark::DoNotOptimize(assets.getLanguage("10000027").size());
}
BENCHMARK(GetLanguageCached);

void GetLanguageFirst(benchmark::State& state) {
  for (auto _ : state) {
    AppServices::resetForTests();
    benchmark::DoNotOptimize(AssetsManager::getInstance().getLanguage("10000027").size());
  }
}
BENCHMARK(GetLanguageFirst)->Unit(benchmark::kMillisecond);

void uploadPackaged(benchmark::State& state, const char* atlas) {
  for (auto _ : state) {
    AppServices::resetForTests();
    auto textures = AssetsManager::getInstance().getMCTextures(atlas, "");
    if (!textures || textures->empty()) state.SkipWithError("no packaged atlas");
    benchmark::DoNotOptimize(textures);
  }
}
void DecodeUploadUiImg(benchmark::State& state) { uploadPackaged(state, "uiImg"); }
void DecodeUploadMainIcon(benchmark::State& state) { uploadPackaged(state, "mainIcon"); }
BENCHMARK(DecodeUploadUiImg)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeUploadMainIcon)->Unit(benchmark::kMillisecond);

std::shared_ptr<platform::display::TextureAtlas> themeAtlas() {
  auto picture = PackagedFiles::read(PackagedFiles::kThemeAtlasPicture);
  auto xml = PackagedFiles::readText(PackagedFiles::kThemeAtlasDescription);
  if (!picture || !xml) return nullptr;
  auto bitmap = codec.decode(*picture);
  if (!bitmap) return nullptr;
  return std::make_shared<platform::display::TextureAtlas>(platform::display::Texture::fromBitmap(std::move(*bitmap)),
                                                           *xml);
}

void DecodeUploadTheme(benchmark::State& state) {
  for (auto _ : state) {
    auto atlas = themeAtlas();
    if (!atlas) state.SkipWithError("no theme atlas");
    benchmark::DoNotOptimize(atlas);
  }
}
BENCHMARK(DecodeUploadTheme)->Unit(benchmark::kMillisecond);

void DecodeUploadAllAtlases(benchmark::State& state) {
  for (auto _ : state) {
    AppServices::resetForTests();
    auto& assets = AssetsManager::getInstance();
    benchmark::DoNotOptimize(assets.getMCTextures("uiImg", ""));
    benchmark::DoNotOptimize(assets.getMCTextures("mainIcon", ""));
    benchmark::DoNotOptimize(themeAtlas());
  }
}
BENCHMARK(DecodeUploadAllAtlases)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::qt::ensureGuiApplication(argc, argv);
  app::Log::verbose = false;
  installRuntime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  AppServices::resetForTests();
  return 0;
}
