#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Scroller.h"
#include "platform/display/Texture.h"

namespace app {

// The body of a forum post or a news article: markup cut into lines, stacked
// top to bottom, each text line a label with its emoticons and each picture line
// a remote picture. It lays out only as far as its scroller may soon show
// (two scroller heights past the scroll position), a few pieces a frame, and
// keeps on its display list only the pieces near the visible part: as the
// member scrolls, pieces that leave that band are taken off and pieces that
// come back are put on again, so a long read costs no more per frame than a
// short one. Its owner asks for more as the member scrolls.
class TextAndImageSprite : public platform::controls::Control {
 public:
  // Pieces this far (in scroller heights) from the scroll position are not shown.
  static constexpr double kBandHeights = 2;
  // A text line whose label measures nothing still takes this much room.
  static constexpr int kEmptyLabelHeight = 50;
  // The gap above every picture.
  static constexpr int kPictureGap = 10;
  // Pictures are shown at most this much narrower than the viewport.
  static constexpr double kSideRoom = 40;
  // A layout pass places at most this many pieces; the rest follows a frame later.
  static constexpr int kPiecesPerStep = 8;
  // Text runs longer than this (bytes) become several pieces, cut at a sentence
  // or a space where there is one, so that no single piece lays out a whole body.
  static constexpr std::size_t kMaxPieceBytes = 1200;

  TextAndImageSprite(std::string content, std::string fontName);
  ~TextAndImageSprite() override;

  const std::string& content() const { return content_; }
  // Replaces the body: every piece goes and the lines are cut again; the owner
  // calls initContent() next.
  void setContent(std::string content);

  void initArray();
  // One layout pass.
  void initContent();
  bool isLoadComplete() const { return !built_ || queue_.empty(); }
  int getHeight() const { return laidOutHeight_; }
  double height() const override { return laidOutHeight_; }
  // Labels and pictures placed while a scroller was present, in placing order.
  const std::vector<std::shared_ptr<platform::display::DisplayObject>>& spriteArr() const { return spriteArr_; }
  void clear();
  // Puts on the pieces within the band of the scroll position and takes off the others.
  void updateWindow();

  // The owner's re-measure callback, called after each piece.
  std::function<void()> refreshHandler;

  // The scroller this body lies in. Without one the body's third ancestor is
  // taken when it is a scroller (owner block, content layer, scroller).
  void setScrollContainer(const std::shared_ptr<platform::controls::Scroller>& scroller) {
    scroller_ = scroller;
    listenToScroller();
  }

  // The address of a picture line: the value of its `src` attribute (quoted or
  // bare, wherever it stands among the tag's attributes), or nothing when the line
  // names no source, which shows nothing.
  static std::optional<std::string> sourceOf(std::string_view line);

  std::string className() const override { return "TextAndImageSprite"; }

 protected:
  void initialize() override;

 private:
  struct Host {
    double s = 0;  // scroll position
    double H = 0;  // scroller height
    double t = 0;  // this body's top in the scroller's content
  };
  std::optional<Host> host() const;
  bool pastLimit(const std::optional<Host>& h) const;
  void refresh();
  void windowTest(const std::shared_ptr<platform::display::DisplayObject>& piece);
  bool inBand(const platform::display::DisplayObject& piece, const Host& h) const;
  void listenToScroller();
  void onScroll(platform::display::Event& e);
  // The next layout pass, a frame later.
  void scheduleStep();
  // Places a fetched picture; false when the body was already laid out this far.
  bool placePicture(const std::shared_ptr<platform::display::Texture>& texture, int remaining);
  void fetch(const std::string& address, int remaining);

  std::string content_;
  std::string fontName_;
  std::deque<std::string> queue_;
  bool built_ = false;
  int laidOutHeight_ = 0;
  bool isHasLoad_ = false;
  bool inFlight_ = false;
  // Ends whenever the body starts over, so a late picture of an old body is dropped.
  platform::base::Lifetime fetches_;
  std::vector<std::shared_ptr<platform::display::DisplayObject>> spriteArr_;
  // The indices of spriteArr_ that may be on the display list: every shown piece lies within.
  std::size_t shownBegin_ = 0;
  std::size_t shownEnd_ = 0;
  bool stepPending_ = false;
  std::weak_ptr<platform::controls::Scroller> scroller_;
  std::weak_ptr<platform::controls::Scroller> listened_;
};

}  // namespace app
