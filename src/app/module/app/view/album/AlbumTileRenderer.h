#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace platform::display {
class DisplayObject;
class Scale9Image;
class Texture;
}  // namespace platform::display

namespace app {

// What the album tiles and the picture tiles share, 292 wide: a box with the picture
// inset at the top and a title under it, and the tile's own buttons, shown only while the
// tile holds a record.
class AlbumTileRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kWidth = 292;
  static constexpr double kPictureInset = 6;
  static constexpr double kPictureWidth = 278;
  static constexpr double kPictureHeight = 206;

  ~AlbumTileRenderer() override;

  const std::shared_ptr<platform::controls::Label>& titleLabel() const { return titleLabel_; }

 protected:
  // The tile is `height` tall; its title stands at `titleTop`, `titleHeight` high.
  AlbumTileRenderer(std::shared_ptr<platform::display::Texture> placeholder, double height, double titleTop,
                    double titleHeight);

  // Makes the box, the picture and the title; subclasses add their own children after.
  void initialize() override;
  void commitData() override;
  void draw() override;

  // The title's text (the safe subset of HTML) of the tile's record; none while it waits unused.
  virtual std::optional<std::string> titleText() const = 0;
  // What is shown only while the tile holds a record.
  virtual std::vector<std::shared_ptr<platform::display::DisplayObject>> recordControls() const = 0;
  // Places the box, the picture and the title; subclasses place their own children after.
  virtual void placeChildren();

  // A see-through tile button with its label (none for a button over an area) and dump name.
  static std::shared_ptr<platform::controls::Button> tileButton(const char* label, const char* name);

 private:
  double height_;
  double titleTop_;
  double titleHeight_;
  std::shared_ptr<platform::display::Scale9Image> box_;
  std::shared_ptr<platform::controls::Label> titleLabel_;
};

}  // namespace app
