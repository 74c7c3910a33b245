/*
 * Checks address and date parsing with plain tables, then drives the fake device services that a
 * TestRuntime owns. Each service test builds its own runtime, registers callbacks or listeners
 * that append to a local vector, and calls the service. Results that belong to a later turn appear
 * only after rt.advance() moves the virtual clock, so the tests first look for silence, then
 * advance, then compare the whole vector. Calls by which a test plays the outside world, such as
 * finishLoad() or answerDate(), deliver at once. Comparing complete vectors checks order and
 * catches surplus events too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/runtime/CredentialStore.h"
#include "platform/runtime/CalendarDate.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/GeoPositionEvent.h"
#include "platform/runtime/LocationChangeEvent.h"
#include "platform/runtime/WebAddress.h"
#include "platform/testing/TestRuntime.h"

namespace platform::runtime {
namespace {
using testing::FakeCamera;
using testing::FakeWebView;
using testing::TestRuntime;

// The two functions are checked apart: schemeOf() gives the lower-cased scheme even of an address
// that isWebAddress() refuses, and an empty string where no scheme can be read.
TEST(WebAddress, TakesHttpAndHttpsWithAHostOnly) {
  struct Case {
    const char* url;
    bool web;
    const char* scheme;
  };
  const Case cases[] = {
      {"http://club.example/a?b=1#c", true, "http"},
      {"HTTPS://Club.Example", true, "https"},
      {"https://user@club.example:8443/", true, "https"},
      {"http://", false, "http"},
      {"http:///path", false, "http"},
      {"https://:80/", false, "https"},
      {"http:club.example", false, "http"},
      {" http://club.example", false, ""},
      {"http://club.example/a b", false, "http"},
      {"http://club.example/\n", false, "http"},
      {"javascript:alert(1)", false, "javascript"},
      {"file:///etc/passwd", false, "file"},
      {"tel:4008001234", false, "tel"},
      {"weixin://app?x=1", false, "weixin"},
      {"club.example/page", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isWebAddress(c.url), c.web) << c.url;
    EXPECT_EQ(schemeOf(c.url), c.scheme) << c.url;
  }
}

TEST(WebAddress, ReadsQueryParametersDecodedAndOnlyAsWholeNames) {
  struct Case {
    const char* url;
    const char* name;
    // nullopt means the name is absent; an empty string means it is there with nothing after it,
    // with or without the equals sign.
    std::optional<std::string> value;
  };
  // The query is cut at & and = before anything is decoded. So "next=a%26uid%3D7" is one parameter
  // whose value contains "&uid=7", and uid is not found. Names are decoded as well, which lets
  // "%75id" match uid. In "%E8%BD%A6%2B1+2" three bytes form one character, %2B becomes a plus and
  // the bare plus a space. Broken escapes such as "%zz" stay as written. Of two equal names the
  // first wins, and a fragment is not searched.
  const Case cases[] = {
      {"https://club.example/p?a=1&uid=7", "uid", "7"},
      {"https://club.example/p?uid=7&uid=8", "uid", "7"},
      {"https://club.example/p?xuid=7", "uid", std::nullopt},
      {"https://club.example/p?next=a%26uid%3D7", "uid", std::nullopt},
      {"https://club.example/p?next=x&uid=", "uid", ""},
      {"https://club.example/p?uid", "uid", ""},
      {"https://club.example/p#uid=7", "uid", std::nullopt},
      {"https://club.example/p?a=1#uid=7", "uid", std::nullopt},
      {"https://club.example/p?k=%E8%BD%A6%2B1+2", "k", "车+1 2"},
      {"https://club.example/p?%75id=7", "uid", "7"},
      {"https://club.example/p?k=100%&j=%4", "k", "100%"},
      {"https://club.example/p?k=%zz", "k", "%zz"},
      {"https://club.example/uid=7", "uid", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(queryParameter(c.url, c.name), c.value) << c.url;
}

// Reading is looser than writing: month and day may have one digit, but the year needs four, and
// toString() pads to 4-2-2 digits. "2014-6-3" is therefore accepted but would be written as
// "2014-06-03".
TEST(CalendarDate, ReadsDaysTheCalendarHasAndWritesThemBack) {
  EXPECT_EQ(CalendarDate::parse("2014-06-30"), (CalendarDate{2014, 6, 30}));
  EXPECT_EQ(CalendarDate::parse("2014-6-3"), (CalendarDate{2014, 6, 3}));
  // The leap years cover each branch of the rule: 2016 divides by 4, 1900 by 100 but not by 400,
  // and 2000, further down, by 400.
  EXPECT_EQ(CalendarDate::parse("2016-02-29"), (CalendarDate{2016, 2, 29}));
  for (const char* bad : {"2015-02-29", "1900-02-29", "2014-13-01", "2014-04-31", "2014-00-10", "14-06-30",
                          "2014/06/30", "2014-06-30x", "2014--30", "cancel", ""})
    EXPECT_FALSE(CalendarDate::parse(bad)) << bad;
  EXPECT_EQ((CalendarDate{2000, 2, 29}).toString(), "2000-02-29");
  EXPECT_EQ((CalendarDate{987, 1, 5}).toString(), "0987-01-05");
}

// What a panel over a web view hears, in order.
struct WebViewEar {
  std::vector<std::string> heard;
  // The listeners capture this, so the ear must stay where it is while they are registered;
  // copying or moving it would leave them writing to the old object.
  void listen(WebView& view, bool preventChanging = false) {
    listening_.push_back(view.addEventListener(LocationChangeEvent::LOCATION_CHANGING, [this, preventChanging](display::Event& e) {
      heard.push_back("changing " + static_cast<LocationChangeEvent&>(e).location());
      // This is the veto: the view then keeps its address, and neither a change nor a complete
      // follows.
      if (preventChanging) e.preventDefault();
    }));
    listening_.push_back(view.addEventListener(LocationChangeEvent::LOCATION_CHANGE, [this](display::Event& e) {
      heard.push_back("change " + static_cast<LocationChangeEvent&>(e).location());
    }));
    listening_.push_back(view.addEventListener(display::Event::COMPLETE, [this](display::Event&) { heard.push_back("complete"); }));
    listening_.push_back(view.addEventListener(ErrorEvent::ERROR, [this](display::Event& e) {
      const auto& error = static_cast<ErrorEvent&>(e);
      heard.push_back("error " + std::to_string(error.errorID()) + " " + error.text());
    }));
  }
  // Declared after heard, so it is destroyed first and the subscriptions go before the vector
  // their listeners write to.
  std::vector<platform::base::Subscription> listening_;
};

// A load() the app asks for is only noted as pending, and finishLoad() then reports change and
// complete. A navigation the page starts itself reports changing first, because that is the one a
// listener can stop.
TEST(FakeWebView, RecordsLoadsAndPlaysThePageAsTheRealViewReportsIt) {
  TestRuntime rt;
  auto view = rt.webViews.create();
  FakeWebView& fake = *rt.webViews.last();
  WebViewEar ear;
  ear.listen(*view);

  view->load("http://club.example/login");
  EXPECT_EQ(fake.pending(), "http://club.example/login");
  EXPECT_TRUE(ear.heard.empty()) << "nothing is reported inside load()";
  fake.finishLoad();
  // The page leaves by itself; the second time the panel keeps it.
  EXPECT_TRUE(fake.navigate("http://club.example/back?kavloAppsid=abc&uid=7"));
  // The marker splits the log, so the final comparison shows that after it came one changing event
  // and nothing else.
  ear.heard.push_back("--");
  WebViewEar keeper;
  // The keeper joins after the first ear, and both hear the same changing event. One listener's
  // preventDefault() is enough to make navigate() return false.
  keeper.listen(*view, /*preventChanging=*/true);
  EXPECT_FALSE(fake.navigate("http://club.example/elsewhere"));
  EXPECT_EQ(view->location(), "http://club.example/back?kavloAppsid=abc&uid=7");
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"change http://club.example/login", "complete",
                                                 "changing http://club.example/back?kavloAppsid=abc&uid=7",
                                                 "change http://club.example/back?kavloAppsid=abc&uid=7", "complete",
                                                 "--", "changing http://club.example/elsewhere"}));

  ear.heard.clear();
  // An address that is not a web address fails on the next turn, not inside load(). It is still
  // listed in loads(), which holds what the app asked for and not where the page went by itself.
  view->load("tel:4008001234");
  EXPECT_TRUE(ear.heard.empty());
  rt.advance(1);
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"error 1 not a web address"}));
  EXPECT_EQ(fake.loads(), (std::vector<std::string>{"http://club.example/login", "tel:4008001234"}));
}

TEST(FakeWebView, ADisposedViewIsGoneForGoodAndAListenerMayDisposeIt) {
  TestRuntime rt;
  // With auto-finish on, the load below completes on the next turn without a call to finishLoad().
  rt.webViews.setAutoFinish(true);
  auto view = rt.webViews.create();
  FakeWebView& fake = *rt.webViews.last();
  WebViewEar ear;
  ear.listen(*view);
  // The last two numbers are width and height. With both at zero show() still succeeds, but there
  // is nothing to take a picture of; the later port of 64 by 48 gives a snapshot of that size.
  view->setViewPort({0, 80, 0, 0});
  EXPECT_TRUE(view->show());
  EXPECT_FALSE(view->snapshot()) << "an empty view port has no picture";
  view->load("https://club.example/");
  rt.advance(1);
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"change https://club.example/", "complete"}));
  view->setViewPort({0, 80, 64, 48});
  const auto shot = view->snapshot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 64);
  EXPECT_EQ(shot->height, 48);

  // A panel that closes when it sees the address it waits for.
  const auto listening = view->addEventListener(LocationChangeEvent::LOCATION_CHANGING, [&](display::Event&) { view->dispose(); });
  ear.heard.clear();
  EXPECT_FALSE(fake.navigate("https://club.example/done"));
  EXPECT_TRUE(view->isDisposed());
  EXPECT_FALSE(view->isShown());
  EXPECT_FALSE(view->show());
  EXPECT_FALSE(view->snapshot());
  // Calls on a disposed view have no effect: this load reports nothing even after a turn, and the
  // second dispose() leaves the release count at 1.
  view->load("https://club.example/again");
  rt.advance(1);
  view->dispose();
  EXPECT_EQ(fake.releaseCount(), 1);
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"changing https://club.example/done"}));
  // The location stays at the last address reached, since the move to /done was never carried out.
  EXPECT_EQ(view->location(), "https://club.example/");
}

TEST(FakeDialogs, ScriptedAnswersComeOnTheNextTurnOthersWaitForTheTest) {
  TestRuntime rt;
  std::vector<std::string> got;
  // Queued before the alert opens, the script answers it with index 1, the second button. A
  // callback given nullopt would mean that the alert was closed without a button.
  rt.dialogs.scriptAlert(1);
  rt.dialogs.alert({"退出程序", "确定要退出吗？", {"确定", "取消"}}, [&](std::optional<std::size_t> i) {
    got.push_back(i ? "alert " + std::to_string(*i) : "alert closed");
  });
  // No date is scripted, so this picker stays open across the turn and waitingDates() counts it
  // until answerDate() is called.
  rt.dialogs.pickDate(CalendarDate{2014, 6, 1}, [&](std::optional<CalendarDate> d) {
    got.push_back(d ? "date " + d->toString() : "date cancelled");
  });
  EXPECT_TRUE(got.empty());
  rt.advance(1);
  EXPECT_EQ(got, std::vector<std::string>{"alert 1"});
  EXPECT_EQ(rt.dialogs.waitingDates(), 1u);
  EXPECT_FALSE(rt.dialogs.answerAlert(0)) << "no alert is waiting";
  EXPECT_TRUE(rt.dialogs.answerDate(CalendarDate{2014, 6, 9}));
  rt.dialogs.pickDate(std::nullopt, [&](std::optional<CalendarDate> d) {
    got.push_back(d ? "date " + d->toString() : "date cancelled");
  });
  // A nullopt answer is a cancel. It reaches the callback inside answerDate(), so the log can be
  // compared without advancing the clock.
  EXPECT_TRUE(rt.dialogs.answerDate(std::nullopt));
  EXPECT_EQ(got, (std::vector<std::string>{"alert 1", "date 2014-06-09", "date cancelled"}));
  ASSERT_EQ(rt.dialogs.alerts().size(), 1u);
  EXPECT_EQ(rt.dialogs.alerts()[0].buttons, (std::vector<std::string>{"确定", "取消"}));
  // Opened dialogs stay on record after they are answered, in opening order, with nullopt for a
  // picker opened without a start date.
  EXPECT_EQ(rt.dialogs.datePickers(),
            (std::vector<std::optional<CalendarDate>>{CalendarDate{2014, 6, 1}, std::nullopt}));
}

TEST(FakeImagePicker, GivesAScriptedPictureLaterAndAWaitingOneWhenTheTestChooses) {
  TestRuntime rt;
  std::vector<std::string> got;
  auto record = [&](std::optional<PickedImage> p) {
    got.push_back(p ? std::to_string(p->bitmap.width) + "x" + std::to_string(p->bitmap.height) + " " +
                          std::to_string(p->bytes.size()) + " bytes"
                    : "cancelled");
  };
  // One script serves one pick: the first pick takes it on the next turn, and the second waits
  // until cancel() hands it nullopt. The second cancel() returns false because nothing is waiting
  // any more.
  rt.imagePicker.script(PickedImage{display::Bitmap(4, 3), Bytes{1, 2, 3}});
  rt.imagePicker.pick(record);
  rt.imagePicker.pick(record);
  EXPECT_TRUE(got.empty());
  rt.advance(1);
  EXPECT_TRUE(rt.imagePicker.cancel());
  EXPECT_FALSE(rt.imagePicker.cancel());
  EXPECT_EQ(got, (std::vector<std::string>{"4x3 3 bytes", "cancelled"}));
  EXPECT_EQ(rt.imagePicker.openCount(), 2);
}

TEST(FakeCamera, FilmsATestCardAtTheAskedRateUntilStopped) {
  TestRuntime rt;
  // A scale of 0.5 makes the 8 pixel wide bitmap 16 units wide, as 8 / 0.5 = 16. An upload
  // replaces the pixels and leaves that scale alone.
  auto texture = display::Texture::fromBitmap(display::Bitmap(8, 6), 0.5);
  std::vector<double> frameTimes;
  // Cameras are numbered from 0, so 2 is out of range. The refused start is not counted, which is
  // why startCount() ends at 2.
  EXPECT_FALSE(rt.camera.start(2, {8, 6, 20}, [](const display::Bitmap&) {})) << "there are two cameras";
  ASSERT_TRUE(rt.camera.start(0, {8, 6, 20}, [&](const display::Bitmap& frame) {
    frameTimes.push_back(rt.scheduler.now());
    texture->upload(frame);  // the live picture re-uploads into the texture it shows
  }));
  const auto version = texture->version();
  // At 20 frames a second one is due every 50 ms: 160 ms hold those at 50, 100 and 150, and the
  // next would come at 200. Each upload raises the texture's version by one.
  rt.advance(160);
  EXPECT_EQ(frameTimes, (std::vector<double>{50, 100, 150}));
  EXPECT_EQ(texture->version(), version + 3);
  EXPECT_EQ(texture->bitmap().pixel(5, 3), FakeCamera::codeOf(5, 3));
  EXPECT_EQ(texture->width(), 16) << "the texture keeps its scale across uploads";

  // Starting the other camera stops this one first; stopping releases it.
  ASSERT_TRUE(rt.camera.start(1, {4, 4, 0}, [&](const display::Bitmap&) { frameTimes.push_back(-1); }));
  EXPECT_EQ(rt.camera.stopCount(), 1);
  rt.camera.stop();
  EXPECT_FALSE(rt.camera.isActive());
  rt.advance(1000);
  EXPECT_EQ(frameTimes.size(), 3u);
  EXPECT_EQ(rt.camera.startCount(), 2);
}

TEST(FakeLocationService, GivesItsFixAfterStartOrRequestButAStopDropsTheStartsOnly) {
  TestRuntime rt;
  std::vector<std::string> got;
  const auto listening = rt.location.addEventListener(GeoPositionEvent::UPDATE, [&](display::Event& e) {
    const auto& fix = static_cast<GeoPositionEvent&>(e);
    got.push_back(Value::numberToString(fix.latitude()) + "," + Value::numberToString(fix.longitude()));
  });
  const auto listening2 = rt.location.addEventListener(ErrorEvent::ERROR, [&](display::Event& e) {
    got.push_back("error " + static_cast<ErrorEvent&>(e).text());
  });
  // Both numbers are exact in binary, so they print as "30.5" and "120.25" without rounding
  // digits.
  rt.location.setFix(30.5, 120.25);
  rt.location.start();
  EXPECT_TRUE(got.empty());
  rt.advance(1);
  EXPECT_EQ(got.size(), 1u);
  // The stop follows the request at once, yet the fix still comes. The start and stop pair further
  // down gives none, so the count stays at two until the error.
  rt.location.requestUpdate();
  rt.location.stop();
  rt.advance(1);
  EXPECT_EQ(got.size(), 2u) << "a request is answered, started or not";
  rt.location.start();
  rt.location.stop();
  rt.advance(1);
  // emitError() reaches the listener at once and does not need the service to be started.
  rt.location.emitError("gone");
  EXPECT_EQ(got, (std::vector<std::string>{"30.5,120.25", "30.5,120.25", "error gone"}));
  EXPECT_FALSE(rt.location.requestedInterval());
}

TEST(FakeSocialShare, EndsEachShareInTheOutcomeTheTestChooses) {
  TestRuntime rt;
  std::vector<std::string> got;
  // The handlers stand in the order complete, error, cancel. The two numbers passed to them are
  // the platform and the action.
  rt.share.setHandlers({
      [&](int p, int a, const Value& r) { got.push_back("complete " + std::to_string(p) + " " + std::to_string(a) + " " + r.stringify()); },
      [&](int p, int, const Value& e) { got.push_back("error " + std::to_string(p) + " " + e.stringify()); },
      [&](int p, int) { got.push_back("cancel " + std::to_string(p)); },
  });
  rt.share.open("abcdefgh1234", true);
  rt.share.configurePlatform(22, Value::object({{"appID", "wx0123456789abcdef"}}));
  rt.share.share(23, Value::object({{"text", "title"}}));
  rt.share.share(23, Value::object({{"text", "two"}}));
  rt.share.share(22, Value::object({{"text", "three"}}));
  // Outcomes are dealt to the open shares oldest first: the first share on 23 fails, the second
  // completes with a null result, and the one on 22 is cancelled. A fourth outcome finds no share
  // and returns false.
  EXPECT_TRUE(rt.share.fail(Value::object({{"message", "no"}})));
  EXPECT_TRUE(rt.share.complete());
  EXPECT_TRUE(rt.share.cancel());
  EXPECT_FALSE(rt.share.cancel());
  EXPECT_EQ(got, (std::vector<std::string>{"error 23 {\"message\":\"no\"}", "complete 23 1 null", "cancel 22"}));
  EXPECT_EQ(rt.share.platforms().at(22)["appID"].asString(), "wx0123456789abcdef");
  EXPECT_EQ(rt.share.shares()[1].content["text"].asString(), "two");
}

// Every fixture's runtime has a credential store, so the app's tests reach it as the app does.
TEST(FakeCredentialStore, IsTheRuntimesStoreAndARefusedWriteKeepsWhatWasThere) {
  TestRuntime rt;
  // Read after rt is built, because constructing the TestRuntime is what makes its store the
  // current one.
  CredentialStore* store = Runtime::current().credentials;
  ASSERT_EQ(store, &rt.credentials);
  EXPECT_EQ(store->read("passkey"), std::nullopt);
  EXPECT_TRUE(store->write("passkey", "k-1"));
  // A refused write returns false and leaves "k-1" in place, but it still counts as an attempt, so
  // writes() is 2.
  rt.credentials.refuseWrites = true;
  EXPECT_FALSE(store->write("passkey", "k-2"));
  EXPECT_EQ(store->read("passkey"), "k-1");
  EXPECT_EQ(rt.credentials.writes(), 2);
  EXPECT_TRUE(store->remove("passkey"));
  EXPECT_EQ(store->read("passkey"), std::nullopt);
  EXPECT_TRUE(rt.credentials.secrets().empty());
  EXPECT_EQ(rt.credentials.removes(), 1);
}

}  // namespace
}  // namespace platform::runtime
