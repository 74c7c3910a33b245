#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/core/ScreenData.h"
#include "app/core/StageManager.h"
#include "app/core/StartFixture.h"
#include "app/mvc/BaseMediator.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/Log.h"
#include "platform/display/Display.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using app::AppServices;
using app::BaseMediator;
using app::MyAssetManager;
using app::ResoucesManager;
using platform::display::Texture;
using platform::runtime::Bytes;
using TexturePtr = std::shared_ptr<Texture>;

constexpr const char* kServer = "https://club.test/";
const Bytes kPictureBytes{0x89, 'P', 'N', 'G'};

// A run with the fake network and codec, a scratch data folder, the design
// viewport, and a fresh manager with a fresh loader.
class RemotePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dataDir = fs::temp_directory_path() / ("sorvani-pictures-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dataDir);
    rt.runtime().settings.server = kServer;
    rt.runtime().settings.dataDir = dataDir.string();
    rt.images.setSize(40, 30);
    previousSink_ = platform::runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
    app::Log::verbose = true;
    BaseMediator::can_request = true;
    newRun();
    freshLoader();
  }
  void TearDown() override {
    AppServices::resetForTests();
    BaseMediator::can_request = true;
    platform::runtime::setDiagnosticSink(previousSink_);
    fs::remove_all(dataDir);
  }

  // A run of its own: no single instance left from before, the screen of a 640 x 1136 phone.
  static void newRun() {
    AppServices::resetForTests();
    app::Data::getInstance().screenData = app::ScreenData(app::ScreenData::DeviceSize{640, 1136});
  }
  void freshLoader() {
    auto loader = std::make_shared<MyAssetManager>();
    loader->verbose = true;
    res().setAssets(std::move(loader));
  }
  ResoucesManager& res() { return ResoucesManager::getInstance(); }
  MyAssetManager& loader() { return *res().assets(); }

  // Asks for a picture; what arrives is written to `events` as "set <tag>" / "next <tag>".
  void ask(const std::string& name, bool isCache, const std::string& tag) {
    res().setData([this, tag](const TexturePtr& t) { events.push_back("set " + tag); textures[tag] = t; }, name,
                  isCache, [this, tag] { events.push_back("next " + tag); });
  }
  // Answers every picture request, in turn, until none is pending.
  void answerAll() {
    rt.advance(0);
    for (auto ids = rt.http.pendingIds(); !ids.empty(); ids = rt.http.pendingIds()) {
      for (auto id : ids) rt.http.replyBytes(id, kPictureBytes);
      rt.advance(0);
    }
  }
  std::vector<std::string> urlsRequested() const {
    std::vector<std::string> urls;
    for (const auto& sent : rt.http.requests()) urls.push_back(sent.request.url);
    return urls;
  }
  bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  std::vector<fs::path> diskFiles() const {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dataDir / MyAssetManager::kDiskFolder, ec)) files.push_back(e.path());
    return files;
  }

  platform::testing::TestRuntime rt;
  fs::path dataDir;
  std::vector<std::string> events;
  std::map<std::string, TexturePtr> textures;
  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previousSink_;
};

TEST_F(RemotePicturesTest, LoadsByAddressOnceAndServesTheCacheAfterwards) {
  struct Case {
    std::string name;
    std::string url;
    std::string brief;
  };
  const std::vector<Case> cases = {
      {"data/app/general/icarTopImg.jpg", "https://club.test/data/app/general/icarTopImg.jpg",
       "data_app_general_icarTopImg"},
      // The server's own full address counts as a server path for the cache name.
      {"https://club.test/data/banner.png", "https://club.test/data/banner.png", "data_banner"},
      {"http://cdn.other.test/x/p.PNG", "http://cdn.other.test/x/p.PNG", "http:__cdn.other.test_x_p"},
      // An encoded blank keeps one name for the lookup and the loader, so it is found again.
      {"pics/a%20b.png", "https://club.test/pics/a%20b.png", "pics_a%20b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    const std::size_t before = rt.http.requests().size();
    ask(c.name, false, "a");
    ASSERT_TRUE(events.empty());
    ASSERT_EQ(rt.http.pendingIds().size(), 1u);
    const auto& sent = rt.http.last().request;
    EXPECT_EQ(sent.method, platform::runtime::HttpMethod::Get);
    EXPECT_EQ(sent.format, platform::runtime::HttpReplyFormat::Bytes);
    EXPECT_EQ(sent.url, c.url);
    // A picture may be moved on its own host, never sent on to another.
    EXPECT_EQ(sent.redirects, platform::runtime::RedirectScope::SameHost);
    answerAll();
    // A load that works gives the texture; the continuation is the caller's for misses.
    EXPECT_EQ(events, (std::vector<std::string>{"set a"}));
    EXPECT_EQ(ResoucesManager::getBriefName(c.name), c.brief);
    ASSERT_NE(loader().getLoadedTexture(c.brief), nullptr);

    // Served at once from the cache: the texture, then the continuation, and no request.
    ask(c.name, false, "b");
    EXPECT_EQ(events, (std::vector<std::string>{"set a", "set b", "next b"}));
    EXPECT_EQ(textures["b"], textures["a"]);
    EXPECT_EQ(rt.http.requests().size() - before, 1u);
  }
  EXPECT_TRUE(logged("[ResoucesManager] https://club.test/data/app/general/icarTopImg.jpg"));
}

TEST_F(RemotePicturesTest, NamesWithoutADotCallNothing) {
  for (const std::string name : {"", "data/app/general/noext", "http://localhost/photo"}) {
    ask(name, false, name);
    answerAll();
  }
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(rt.http.requests().empty());
}

TEST_F(RemotePicturesTest, LoadsOneAtATimeInTheOrderAsked) {
  ask("p/a.png", true, "a");
  // A request made from a callback goes behind the ones already waiting.
  res().setData([this](const TexturePtr&) {
    events.push_back("set b");
    ask("p/e.png", true, "e");
  }, "p/b.png", true);
  ask("p/c.png", true, "c");
  ask("p/d.png", true, "d");
  // Asked again while its first load waits: served from the runtime cache when its turn comes.
  ask("p/b.png", true, "b again");
  // Only the first goes out; the others wait.
  ASSERT_EQ(rt.http.pendingIds().size(), 1u);
  EXPECT_TRUE(loader().isBusy());
  EXPECT_EQ(loader().waitingCount(), 4u);

  // A failed load calls its own continuation, not a waiting request's.
  rt.http.fail(rt.http.last().id, platform::testing::FakeHttpClient::ioError());
  rt.advance(0);
  EXPECT_EQ(events, (std::vector<std::string>{"next a"}));
  ASSERT_EQ(rt.http.pendingIds().size(), 1u);
  EXPECT_EQ(rt.http.last().request.url, "https://club.test/p/b.png");

  while (!rt.http.pendingIds().empty()) {
    ASSERT_EQ(rt.http.pendingIds().size(), 1u);
    rt.http.replyBytes(rt.http.pendingIds().front(), kPictureBytes);
    rt.advance(0);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"next a", "set b", "set c", "set d", "set b again", "set e"}));
  EXPECT_EQ(urlsRequested(),
            (std::vector<std::string>{"https://club.test/p/a.png", "https://club.test/p/b.png",
                                      "https://club.test/p/c.png", "https://club.test/p/d.png",
                                      "https://club.test/p/e.png"}));
  EXPECT_FALSE(loader().isBusy());
}

struct EvictionCase {
  bool isCache;
  std::string logSuffix;
};

class EvictionTest : public RemotePicturesTest, public ::testing::WithParamInterface<EvictionCase> {};

TEST_P(EvictionTest, TheHundredAndFirstPictureDropsTheFirstWithoutEndingIt) {
  const auto& param = GetParam();
  for (int i = 0; i <= int(MyAssetManager::RUN_TIME_MAX_COUNT); ++i)
    ask("p/" + std::to_string(i) + ".png", param.isCache, std::to_string(i));
  answerAll();
  ASSERT_EQ(events.size(), MyAssetManager::RUN_TIME_MAX_COUNT + 1);

  const TexturePtr shown = textures["0"];
  EXPECT_EQ(loader().getLoadedTexture("p_0"), nullptr);
  EXPECT_NE(loader().getLoadedTexture("p_1"), nullptr);
  EXPECT_NE(loader().getLoadedTexture("p_100"), nullptr);
  EXPECT_TRUE(logged("[MyAssetManager] p_0" + param.logSuffix));
  // Whoever shows the dropped texture keeps showing it.
  EXPECT_EQ(shown->bitmap().width, 40);
  EXPECT_EQ(shown->bitmap().pixels.size(), 40u * 30u);
  if (!param.isCache) {
    ASSERT_EQ(res().localArray.size(), MyAssetManager::RUN_TIME_MAX_COUNT);
    EXPECT_EQ(res().localArray.front().name, "p_1");
    EXPECT_EQ(res().localArray.back().bytes, kPictureBytes);
  }

  // Asked again, the first is loaded again.
  events.clear();
  const std::size_t before = rt.http.requests().size();
  ask("p/0.png", param.isCache, "again");
  EXPECT_TRUE(events.empty());
  answerAll();
  EXPECT_EQ(events, (std::vector<std::string>{"set again"}));
  // The local cache's pictures come back from disk; the runtime cache's from the network.
  EXPECT_EQ(rt.http.requests().size() - before, param.isCache ? 1u : 0u);
  EXPECT_EQ(loader().getLoadedTexture("p_1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothCaches, EvictionTest,
                         ::testing::Values(EvictionCase{true, " texture removed in runtime"},
                                           EvictionCase{false, " texture removed in local"}),
                         [](const auto& testCase) { return testCase.param.isCache ? "Runtime" : "Local"; });

TEST_F(RemotePicturesTest, FailedPictureIsSkippedOnlyWhileRequestsAreOn) {
  res().ioErrorDict.insert("data_gone");
  ask("data/gone.png", false, "on");
  EXPECT_EQ(events, (std::vector<std::string>{"next on"}));
  EXPECT_TRUE(rt.http.requests().empty());

  BaseMediator::can_request = false;
  ask("data/gone.png", false, "off");
  answerAll();
  EXPECT_EQ(events, (std::vector<std::string>{"next on", "set off"}));
  EXPECT_EQ(urlsRequested(), (std::vector<std::string>{"https://club.test/data/gone.png"}));
}

TEST_F(RemotePicturesTest, OtherSchemesAreRefusedWithoutARequestOrAFileRead) {
  const fs::path real = dataDir / "real.png";
  fs::create_directories(dataDir);
  std::ofstream(real, std::ios::binary).write("PNG", 3);
  const std::vector<std::string> names = {
      "file://" + real.string(), "FILE:" + real.string(), "ftp://club.test/a.png", "data:image/png;base64,AAAA.png",
      "javascript:alert(1).png", "http://club.test/a b.png",
  };
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    events.clear();
    ask(name, false, "x");
    // Refused at once: the caller's queue goes on.
    EXPECT_EQ(events, (std::vector<std::string>{"next x"}));
    answerAll();
    EXPECT_EQ(events, (std::vector<std::string>{"next x"}));
  }
  EXPECT_TRUE(rt.http.requests().empty());
  EXPECT_EQ(rt.images.decodeCount(), 0);
  EXPECT_FALSE(loader().isBusy());
}

TEST_F(RemotePicturesTest, KindsThatAreNoPictureHereFailAndTheQueueGoesOn) {
  // "atf" has no decoder here; a query string after the extension makes the kind unknown.
  ask("data/a.atf", true, "atf");
  ask("data/b.jpg?v=2", false, "query");
  ask("data/c.bmp", false, "bmp");
  ask("data/ok.JPEG", false, "ok");
  EXPECT_TRUE(events.empty());
  answerAll();
  EXPECT_EQ(events, (std::vector<std::string>{"next atf", "next query", "next bmp", "set ok"}));
  EXPECT_EQ(urlsRequested(), (std::vector<std::string>{"https://club.test/data/ok.JPEG"}));

  // Bytes that do not decode end the same way.
  rt.images.setFailing(true);
  ask("data/broken.png", false, "broken");
  answerAll();
  EXPECT_EQ(events.back(), "next broken");
  EXPECT_EQ(loader().getLoadedTexture("data_broken"), nullptr);
}

TEST_F(RemotePicturesTest, LocalCacheIsKeptOnDiskForTheNextRun) {
  ask("data/app/dealer.jpg", false, "first");
  ask("data/app/runtime.jpg", true, "runtime");
  answerAll();
  ASSERT_EQ(events, (std::vector<std::string>{"set first", "set runtime"}));

  // Only the local cache goes to disk, under a hashed name and with no temporary file left.
  const auto files = diskFiles();
  ASSERT_EQ(files.size(), 1u);
  const std::string file = files[0].filename().string();
  EXPECT_EQ(file.size(), 16u + 4u);
  EXPECT_TRUE(file.ends_with(".pic"));
  EXPECT_EQ(file.find("dealer"), std::string::npos);

  // A new run reads it from disk and asks the network nothing.
  newRun();
  freshLoader();
  const std::size_t before = rt.http.requests().size();
  ask("data/app/dealer.jpg", false, "second");
  rt.advance(0);
  EXPECT_EQ(events.back(), "set second");
  EXPECT_EQ(rt.http.requests().size(), before);
  EXPECT_EQ(textures["second"]->width(), 40);
  EXPECT_EQ(res().localArray.size(), 1u);

  // A file holding another picture is not taken for this one.
  newRun();
  freshLoader();
  std::ofstream(files[0], std::ios::binary | std::ios::trunc) << "sorvani-picture 2\ndata_app_other\nPNG";
  ask("data/app/dealer.jpg", false, "third");
  rt.advance(0);
  EXPECT_EQ(rt.http.requests().size(), before + 1);
  answerAll();
  EXPECT_EQ(events.back(), "set third");
}

TEST_F(RemotePicturesTest, DiskCacheServesThePictureAgainFromAnotherServerAddress) {
  rt.runtime().settings.server = "http://127.0.0.1:40001/";
  ask("data/app/dealer.jpg", false, "first");
  answerAll();
  ASSERT_EQ(events, (std::vector<std::string>{"set first"}));
  const std::size_t before = rt.http.requests().size();

  // Every demo-server start has a port of its own; a club server may move.
  struct Case {
    const char* server;
    std::string name;
  };
  const Case cases[] = {
      {"http://127.0.0.1:40002/", "data/app/dealer.jpg"},
      {"https://club.test/", "data/app/dealer.jpg"},
      {"http://127.0.0.1:40003/", "http://127.0.0.1:40003/data/app/dealer.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    newRun();
    freshLoader();
    rt.runtime().settings.server = c.server;
    ask(c.name, false, "again");
    rt.advance(0);
    EXPECT_EQ(events.back(), "set again");
    EXPECT_EQ(rt.http.requests().size(), before);
  }
  EXPECT_EQ(diskFiles().size(), 1u);
}

TEST_F(RemotePicturesTest, AStalledFetchFailsAfterItsTimeOutAndTheQueueGoesOn) {
  ask("data/trickle.png", false, "stalled");
  ask("data/next.png", false, "next");
  rt.advance(0);
  ASSERT_EQ(rt.http.pendingIds().size(), 1u);
  const auto stalled = rt.http.last().id;

  rt.advance(MyAssetManager::kLoadTimeoutMs - 1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(rt.http.requests().size(), 1u);
  rt.advance(1);
  // Failed like any load: only its own continuation hears of it, and the connection goes.
  EXPECT_EQ(events, (std::vector<std::string>{"next stalled"}));
  EXPECT_TRUE(rt.http.wasCancelled(stalled));
  EXPECT_TRUE(logged("remote picture timed out: data_trickle"));
  ASSERT_EQ(rt.http.requests().size(), 2u);
  EXPECT_EQ(rt.http.last().request.url, "https://club.test/data/next.png");

  // The next load has a time-out of its own: it is not cut short by the one before.
  rt.advance(MyAssetManager::kLoadTimeoutMs - 1);
  rt.http.replyBytes(rt.http.last().id, kPictureBytes);
  rt.advance(0);
  EXPECT_EQ(events.back(), "set next");
  rt.advance(MyAssetManager::kLoadTimeoutMs);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FALSE(loader().isBusy());

  // The stalled picture is asked for again later, as any failed load is.
  ask("data/trickle.png", false, "retry");
  rt.advance(0);
  EXPECT_EQ(rt.http.last().request.url, "https://club.test/data/trickle.png");
}

TEST_F(RemotePicturesTest, TheDiskCacheIsTheMembersAlone) {
  // An earlier version left the folder and its files open to every user.
  const fs::path folder = dataDir / MyAssetManager::kDiskFolder;
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms(0755));
  std::ofstream(folder / "0123456789abcdef.pic") << "sorvani-picture 1\nhttps://club.test/old.jpg\nPNG";
  fs::permissions(folder / "0123456789abcdef.pic", fs::perms(0644));

  ask("data/app/dealer.jpg", false, "a");
  ask("data/app/banner.jpg", false, "b");
  answerAll();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms(0700));
  const auto files = diskFiles();
  ASSERT_EQ(files.size(), 3u);
  for (const auto& f : files) EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms(0600)) << f;
}

TEST_F(RemotePicturesTest, DiskCacheKeepsAtMostItsLimit) {
  newRun();
  res().setAssets(std::make_shared<MyAssetManager>(MyAssetManager::Options{.diskMaxCount = 3}));
  for (int i = 0; i < 5; ++i) ask("p/" + std::to_string(i) + ".png", false, std::to_string(i));
  answerAll();
  EXPECT_EQ(events.size(), 5u);
  EXPECT_EQ(diskFiles().size(), 3u);
}

TEST_F(RemotePicturesTest, VeryLargePicturesAreShrunkToTheViewport) {
  struct Case {
    int w, h;
    double expectW, expectH;
  };
  const std::vector<Case> cases = {{2047, 2047, 2047, 2047}, {2048, 10, 640, 3}, {10, 2272, 5, 1136}, {30, 20, 30, 20}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    rt.images.setSize(c.w, c.h);
    const std::string tag = std::to_string(n++);
    ask("big/" + tag + ".png", true, tag);
    answerAll();
    ASSERT_TRUE(textures[tag]);
    EXPECT_EQ(textures[tag]->width(), c.expectW);
    EXPECT_EQ(textures[tag]->height(), c.expectH);
  }
  // Smoothing keeps a one-colour picture's colour.
  EXPECT_EQ(textures["1"]->bitmap().pixel(5, 1), 0xFF102040u);
}

TEST_F(RemotePicturesTest, LostContextReloadsThroughTheRestoreActions) {
  platform::display::Display display{rt.scheduler, {0, 0, 640, 1136}, 640, 1136};
  display.setHandleLostContext(true);
  ask("data/shown.png", true, "shown");
  ask("data/gone.png", true, "gone");
  ask("data/offline.png", true, "offline");
  ask("data/disk.png", false, "disk");
  answerAll();
  ASSERT_EQ(events.size(), 4u);
  const std::size_t before = rt.http.requests().size();
  std::map<std::string, std::uint64_t> versions;
  for (const auto& [tag, t] : textures) versions[tag] = t->version();

  display.simulateContextLoss();
  display.restoreContext();
  // The disk copy serves its picture at once; the others are fetched again.
  EXPECT_GT(textures["disk"]->version(), versions["disk"]);
  const auto urls = urlsRequested();
  EXPECT_EQ(std::vector<std::string>(urls.begin() + long(before), urls.end()),
            (std::vector<std::string>{"https://club.test/data/shown.png", "https://club.test/data/gone.png",
                                      "https://club.test/data/offline.png"}));
  const auto& sent = rt.http.requests();
  rt.http.replyBytes(sent[before].id, kPictureBytes);
  rt.http.fail(sent[before + 1].id, platform::testing::FakeHttpClient::ioError());
  rt.advance(0);
  BaseMediator::can_request = false;
  rt.http.fail(sent[before + 2].id, platform::testing::FakeHttpClient::ioError());
  rt.advance(0);

  EXPECT_GT(textures["shown"]->version(), versions["shown"]);
  // Only a failure while requests are on is remembered.
  EXPECT_EQ(res().ioErrorDict, (std::set<std::string, std::less<>>{"data_gone"}));
  // No continuation runs for a reload.
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(RemotePicturesTest, InitCacheCallsItsEndHandlerOnceAndKeepsTheRecords) {
  for (int i = 0; i < 30; ++i) ask("p/" + std::to_string(i) + ".png", false, std::to_string(i));
  answerAll();
  int ended = 0;
  res().initCache([&] { ++ended; });
  res().initCache();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(res().localArray.size(), 30u);
}

class PictureLoaderStartTest : public app::testing::StartFixture {};

TEST_F(PictureLoaderStartTest, StartHandsTheLoaderToTheManagerVerboseInADebugger) {
  for (bool debugger : {true, false}) {
    AppServices::resetForTests();
    auto device = phone();
    device.isDebugger = debugger;
    run(device);
    start();
    ASSERT_NE(ResoucesManager::getInstance().assets(), nullptr);
    EXPECT_EQ(ResoucesManager::getInstance().assets()->verbose, debugger);
  }
}

}  // namespace
