/*
 * Tests the registry that makes the app's single instances on first use and ends them together.
 * Small structs write their making and ending into a shared journal, so the order can be compared
 * as a list of lines. They cover an instance that needs another one, a second one made by hand and
 * one first made during the shutdown. The last test does the same with the app's real managers on
 * a test runtime. Each test starts from an empty registry and journal and resets the registry when
 * it ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/core/NetCheckManager.h"
#include "app/core/StageManager.h"
#include "app/core/UIManager.h"
#include "app/expand/BottomTip.h"
#include "app/net/RequestManager.h"
#include "app/net/Service.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/display/Display.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace app {
namespace {

// What the instances below did, in order.
std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Three single instances of the app's kind: Second's constructor reaches First, so
// First is made (and ends) on the other side of it; Third is made on its own.
struct First {
  static First& getInstance() { return Singleton<First>::get(); }
  First() {
    // The claim comes first, so a second object throws before it writes to the journal. As its
    // constructor never finishes, its destructor does not run and cannot release the slot of the
    // first.
    Singleton<First>::claim(this, "First once");
    journal().push_back("make First");
  }
  ~First() {
    journal().push_back("end First");
    Singleton<First>::release(this);
  }
};

struct Second {
  static Second& getInstance() { return Singleton<Second>::get(); }
  Second() {
    // Reached before the journal line, so "make First" precedes "make Second" although the test
    // asks for Second alone.
    First::getInstance();
    journal().push_back("make Second");
  }
  // What it was made with is still there while it ends.
  ~Second() { journal().push_back(std::string("end Second, First ") + (AppServices::find<First>() ? "alive" : "gone")); }
};

struct Third {
  static Third& getInstance() { return Singleton<Third>::get(); }
  Third() { journal().push_back("make Third"); }
  ~Third() { journal().push_back("end Third"); }
};

// Reaches, while it ends, an instance nobody made before.
struct Late {
  Late() { journal().push_back("make Late"); }
  ~Late() { journal().push_back("end Late"); }
};
struct ReachesLateWhileEnding {
  // Asks for Late while the registry is already ending its instances, so Late is made in the
  // middle of the shutdown and has to be ended by it too.
  ~ReachesLateWhileEnding() { AppServices::get<Late>(); }
};

class AppServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the clearing, because instances left over write their ending into the
    // journal.
    AppServices::resetForTests();
    journal().clear();
  }
  void TearDown() override { AppServices::resetForTests(); }
};

TEST_F(AppServicesTest, EndsInstancesInTheReverseOrderOfTheirMaking) {
  Third::getInstance();
  Second::getInstance();
  // Asking again gives the same object and adds no line to the journal.
  EXPECT_EQ(&Second::getInstance(), AppServices::find<Second>());  // made once
  EXPECT_EQ(AppServices::count(), 3u);

  AppServices::resetForTests();
  // Third was made first and so ends last. Second ends before First and can still use it in its
  // destructor.
  EXPECT_EQ(journal(), (std::vector<std::string>{"make Third", "make First", "make Second", "end Second, First alive",
                                                 "end First", "end Third"}));
}

TEST_F(AppServicesTest, TheResetLeavesNoInstanceAndTheNextRunMakesFreshOnes) {
  First& before = First::getInstance();
  Second::getInstance();
  AppServices::resetForTests();
  EXPECT_EQ(AppServices::count(), 0u);
  EXPECT_EQ(AppServices::find<First>(), nullptr);
  EXPECT_EQ(AppServices::find<Second>(), nullptr);

  journal().clear();
  // Freshness is shown by the journal, which gets a new "make First". The addresses are not
  // compared, as a new object may be given the memory of the old one.
  First& after = First::getInstance();
  EXPECT_EQ(journal(), std::vector<std::string>{"make First"});
  EXPECT_EQ(AppServices::find<First>(), &after);
  (void)before;
}

TEST_F(AppServicesTest, ASecondInstanceMadeByHandThrowsTheClassMessage) {
  First::getInstance();
  try {
    // Built past the registry, so the claim finds the slot taken and throws the message First
    // passed to it.
    First second;
    ADD_FAILURE() << "a second First was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "First once");
  }
  EXPECT_NE(AppServices::find<First>(), nullptr);  // the owned one keeps its slot
}

TEST_F(AppServicesTest, ShutDownEndsWhatATeardownMakesAndSaysSo) {
  std::vector<std::string> lines;
  // The sink writes into a local vector, so the previous one has to be put back before the test
  // returns. The verbose flag is restored for the same reason: it outlives the test.
  auto previous = platform::runtime::setDiagnosticSink([&](std::string_view l) { lines.emplace_back(l); });
  const bool verbose = Log::verbose;
  Log::verbose = true;
  Third::getInstance();
  AppServices::get<ReachesLateWhileEnding>();
  AppServices::shutDown();
  Log::verbose = verbose;
  platform::runtime::setDiagnosticSink(previous);

  EXPECT_EQ(AppServices::count(), 0u);
  // The ending starts with the newest instance, whose destructor makes Late. Late is then the
  // newest and ends before Third. That gives three ended in all, one of them made on the way.
  EXPECT_EQ(journal(), (std::vector<std::string>{"make Third", "make Late", "end Late", "end Third"}));
  EXPECT_EQ(lines, std::vector<std::string>{
                       "[AppServices] shut down: 3 instances ended, 1 of them made while the others ended"});
}

// The app's own single instances, as a run makes them, all end with the one reset.
TEST_F(AppServicesTest, TheResetEndsTheAppsInstances) {
  // The runtime and the display are locals of the test and live until its end, so the reset below
  // ends the managers while both still exist.
  platform::testing::TestRuntime rt;
  rt.runtime().settings.assetsDir = std::string(SORVANI_SOURCE_DIR) + "/assets";
  platform::display::Display display(rt.scheduler, {0, 0, 640, 1136}, 640, 1136);
  Data::getInstance().initGameData();
  UIManager::getInstance();
  NetCheckManager::hooks();
  RequestManager::getInstance();
  Service::getInstance("news/index");
  MvcEventDispatcher::getInstance(MvcEventDispatcher::APP_MAIN);
  BottomTip::show("notice");
  FontManager::getInstance();
  AssetsManager::getInstance().getLanguage("10000027");
  ASSERT_NE(BottomTip::instance(), nullptr);
  // The notice must really be on display here, or the count of zero children at the end would
  // prove nothing.
  ASSERT_NE(BottomTip::instance()->parent(), nullptr);
  // A lower bound, since the calls above also make instances they do not name; StageManager is
  // looked up below without having been asked for here.
  EXPECT_GE(AppServices::count(), 10u);

  AppServices::resetForTests();
  EXPECT_EQ(AppServices::count(), 0u);
  EXPECT_EQ(AppServices::find<Data>(), nullptr);
  EXPECT_EQ(AppServices::find<UIManager>(), nullptr);
  EXPECT_EQ(AppServices::find<StageManager>(), nullptr);
  EXPECT_EQ(AppServices::find<RequestManager>(), nullptr);
  // Looks for the instance without making one, which would put a new entry into the registry just
  // emptied.
  EXPECT_EQ(NetCheckManager::existing(), nullptr);
  // The notice left the stage with its holder.
  EXPECT_EQ(display.overlay()->numChildren() + display.stage()->numChildren(), 0);
}

}  // namespace
}  // namespace app
