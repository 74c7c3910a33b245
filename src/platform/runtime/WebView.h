#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Bitmap.h"
#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"

namespace platform::runtime {

// A native web page laid over the window, outside the display list: it cannot
// move with display objects, so a panel that slides takes a snapshot of it.
// Events: LocationChangeEvent "locationChanging" (cancellable) and
// "locationChange", display::Event "complete" when a page has loaded, and
// ErrorEvent "error" when one failed. Events never arrive inside the call that
// caused them, and none arrives once the view is disposed.
class WebView : public display::EventDispatcher {
 public:
  // The error id of a load refused because the address is not a web address.
  static constexpr int kRefusedAddress = 1;

  // Loads an http or https address; any other fails with an error event.
  virtual void load(const std::string& url) = 0;
  // The address the view shows now; empty before the first page.
  virtual std::string location() const = 0;

  // Where the view lies over the window, in device pixels; nothing until set.
  virtual void setViewPort(const display::Rect& rect) = 0;
  virtual std::optional<display::Rect> viewPort() const = 0;
  // Puts the view over the window, where its view port is (an empty view port
  // shows nothing). False when it cannot be shown: disposed, or no window.
  virtual bool show() = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;

  // The page as the view port shows it now, at the view port's size; nothing
  // when the view port is missing or empty, or the view is disposed.
  virtual std::optional<display::Bitmap> snapshot() = 0;

  // Ends the view for good: it leaves the window and loads and reports nothing more.
  void dispose();
  bool isDisposed() const { return disposed_; }

  std::string className() const override { return "WebView"; }

 protected:
  // What the backend frees when the view is disposed (called once).
  virtual void release() = 0;

  // The backend's reports, sent to the listeners unless the view is disposed.
  // announceChanging returns whether the navigation may go on (no listener
  // prevented it, and the view is still alive after the listeners ran).
  bool announceChanging(const std::string& url);
  void announceChange(const std::string& url);
  void announceComplete();
  void announceError(const std::string& text, int errorID);

 private:
  void send(display::Event& event);
  bool disposed_ = false;
};

}  // namespace platform::runtime
