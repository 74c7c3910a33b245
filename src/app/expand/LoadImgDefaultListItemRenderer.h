#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::display {
class Image;
class Texture;
}  // namespace platform::display

namespace app {

// The base of every list row that shows one remote picture. It picks a
// placeholder from the picture's size and offers what the paged list's
// picture walk reads (loadUrl, imgProperty, isCache); the walk loads missing
// pictures one row at a time. Subclasses make _img in their initialisation,
// call addImg() each time their record is committed, and return their
// record's picture path from loadUrl().
class LoadImgDefaultListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  // A given texture is the placeholder; without one the picture's size picks it.
  explicit LoadImgDefaultListItemRenderer(std::shared_ptr<platform::display::Texture> texture = nullptr,
                                          double imgWidth = 0, double imgHeight = 220);
  ~LoadImgDefaultListItemRenderer() override;

  // The name of the "uiImg" picture that is the placeholder for a picture of this size.
  static const char* placeholderName(double imgWidth, double imgHeight);

  const std::shared_ptr<platform::display::Texture>& texture() const { return _texture; }
  // The picture path of the row's record: relative to the club server, or a full address.
  virtual std::string loadUrl() const { return {}; }
  const std::shared_ptr<platform::display::Image>& imgProperty() const { return _img; }
  // Whether the picture goes to the run-time cache (true) or the local one.
  virtual bool isCache() const { return false; }
  // Shows what is there now: the loaded picture, else the placeholder. Loads nothing.
  virtual void addImg();
  // Whether the row has shown all it has to show; a row that builds more
  // content around its picture says false until it is done, and the picture
  // walk waits for it.
  virtual bool isLoadComplete() const { return true; }
  // Whether the picture of loadUrl() is loaded already.
  bool hasLoadedPicture() const;

  std::string className() const override { return "LoadImgDefaultListItemRenderer"; }

 protected:
  std::shared_ptr<platform::display::Image> _img;
  std::shared_ptr<platform::display::Texture> _texture;
};

}  // namespace app
