#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/Geometry.h"
#include "platform/base/NativeObject.h"
#include "platform/base/TextFormat.h"
#include "platform/controls/Button.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/Header.h"
#include "platform/controls/Label.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Theme.h"
#include "platform/display/Direction.h"
#include "platform/display/Scale3Textures.h"
#include "platform/display/Scale9Textures.h"

namespace platform::display {
class DisplayObjectContainer;
class Texture;
class TextureAtlas;
class TiledImage;
}  // namespace platform::display

namespace platform::controls {
class Callout;
class Check;
class List;
class NumericStepper;
class PageIndicator;
class Radio;
class Scroller;
}  // namespace platform::controls

namespace app {

// The application theme: every control takes its look from here when it is
// first added under the stage — skins of the theme atlas, text formats,
// paddings and sizes — by its exact class, or by its class and a style name
// registered for that pair. It also lays the tiled page background under
// everything. Made once at start, after the app font is settled.
class MyTheme : public platform::controls::Theme, public platform::runtime::NativeObject {
 public:
  using Rect = platform::display::Rect;
  using Texture = platform::display::Texture;
  using TextFormat = platform::display::TextFormat;
  using Scale9Textures = platform::display::Scale9Textures;
  using Scale3Textures = platform::display::Scale3Textures;
  // What getScaleTexture gives: a nine- or a three-slice cut of one texture.
  using SliceTextures = std::variant<Scale9Textures, Scale3Textures>;
  using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;

  // Button style names.
  static constexpr const char* RED_BIG_BTN = "RED_BIG_BTN";
  static constexpr const char* ORANGE_BTN = "ORANGE_BTN";
  static constexpr const char* RIGHTARROW_BTN = "RIGHTARROW_BTN";
  static constexpr const char* RIGHT_ARROWS_BTN = "RIGHT_ARROWS_BTN";
  static constexpr const char* ALPHA_BUTTON = "ALPHA_BUTTON";
  static constexpr const char* WRIGHT_ALPHA_BUTTON = "WRIGHT_ALPHA_BUTTON";
  static constexpr const char* GROUP_BTN = "GROUP_BTN";
  static constexpr const char* TAB_BTN = "TAB_BTN";
  static constexpr const char* TOP_GROUP_LEFT_BTN = "TOP_GROUP_LEFT_BTN";
  static constexpr const char* TOP_GROUP_RIGHT_BTN = "TOP_GROUP_RIGHT_BTN";
  static constexpr const char* NEWS_OFFICIAL_BTN = "NEWS_OFFICIAL_BTN";
  static constexpr const char* NEWS_VIDEO_BTN = "NEWS_VIDEO_BTN";
  static constexpr const char* NEWS_ACTIVITY_BTN = "NEWS_ACTIVITY_BTN";
  static constexpr const char* HEADER_DRIVERBBS = "HEADER_DRIVERBBS";
  static constexpr const char* HEADER_DRIVERGROUP = "HEADER_DRIVERGROUP";
  static constexpr const char* HEADER_MALL = "HEADER_MALL";
  static constexpr const char* HEADER_DRVERACTIVE = "HEADER_DRVERACTIVE";
  static constexpr const char* SHARE_BTN = "SHARE_BTN";
  static constexpr const char* LEFT_BTN = "LEFT_BTN";
  static constexpr const char* RIGHT_BTN = "RIGHT_BTN";
  // Header style names.
  static constexpr const char* HEADER_BLUE = "HEADER_BLUE";
  static constexpr const char* ROUND_HEADER_BLUE = "ROUND_HEADER_BLUE";
  // The style name of the app's date inputs.
  static constexpr const char* DATE_PICKER_INPUT = "DATE_PICKER_INPUT";
  // The style name of the rows of every picker's pop-up list.
  static constexpr const char* COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER = "sorvani-picker-list-item-renderer";

  // The slice kinds of getScaleTexture, spelt as the callers spell them.
  static constexpr std::string_view SCALE_9 = "SCLAE_9";
  static constexpr std::string_view SCALE_3 = "SCLAE_3";

  // The palette (24-bit RGB).
  static constexpr std::uint32_t LIGHT_TEXT_COLOR = 0xFFFFFF;
  static constexpr std::uint32_t DARK_TEXT_COLOR = 0x949494;
  static constexpr std::uint32_t BLUE_TEXT_COLOR = 0x666666;
  static constexpr std::uint32_t SELECTED_TEXT_COLOR = 0x0066AF;
  static constexpr std::uint32_t DISABLED_TEXT_COLOR = 0x333333;
  static constexpr std::uint32_t BLACK_TEXT_COLOR = 0x000000;

  // Grids: the stretchable centre of each nine-slice cut.
  static constexpr Rect DEFAULT_SCALE9_GRID{5, 5, 22, 22};
  static constexpr Rect ORANGE_SCALE9_GRID{50, 25, 58, 9};
  static constexpr Rect REDBIG_SCALE9_GRID{40, 20, 102, 36};
  static constexpr Rect RIGHTARROW_SCALE9_GRID{54, 22, 100, 38};
  static constexpr Rect BUTTON_SCALE9_GRID{10, 10, 40, 40};
  static constexpr Rect DRIVER_BBS_LEFT_SCALE9_GRID{40, 25, 119, 30};
  static constexpr Rect ITEM_RENDERER_SCALE9_GRID{2, 4, 3, 82};
  static constexpr Rect INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID{13, 0, 2, 82};
  static constexpr Rect INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{13, 13, 3, 70};
  static constexpr Rect INSET_ITEM_RENDERER_LAST_SCALE9_GRID{13, 0, 3, 75};
  static constexpr Rect INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{13, 13, 3, 62};
  static constexpr Rect TAB_SCALE9_GRID{19, 19, 50, 50};

  // The font family of every text format of the theme; the root's mediator
  // names the packaged font here once it is registered.
  static inline std::string fontName = "Arial";
  // The viewport's size, taken when the theme is made.
  static inline double SCREEN_WIDTH = 0;
  static inline double SCREEN_HEIGHT = 0;

  // The list-row looks a row class can be registered with.
  enum class RowLook { NewsList, DriverForumChild, Item };

  explicit MyTheme(const std::shared_ptr<platform::display::DisplayObjectContainer>& root, bool scaleToDPI = true);
  ~MyTheme() override;

  // The texture of that name in the theme atlas, or null.
  std::shared_ptr<Texture> getTexture(const std::string& name);
  // The slice set of a theme-atlas texture; the first request of a name fixes
  // its cut for the run. Null for an unknown flag or a texture the atlas lacks.
  std::optional<SliceTextures> getScaleTexture(const std::string& name, std::string_view scaleFlag,
                                               std::optional<Rect> rectangle = std::nullopt, double size1 = 0,
                                               double size2 = 0,
                                               platform::display::Direction direction =
                                                   platform::display::Direction::Horizontal);

  double originalDPI() const { return originalDPI_; }
  bool scaleToDPI() const { return scaleToDPI_; }
  double scale() const { return scale_; }
  // The tiled background under the whole display; null once the root left the stage.
  const std::shared_ptr<platform::display::TiledImage>& primaryBackground() const { return primaryBackground_; }

  void dispose() override;
  std::string className() const override { return "MyTheme"; }

  // Registration of the app's own control classes beside the kit's ones: a
  // subclass gets nothing from its base's registrations, so each is named.
  template <class Row>
  void registerRowClass(RowLook look) {
    setInitializerForClass<Row>([this, look](Row& row) { styleRow(row, look); });
  }
  template <class HeaderClass>
  void registerHeaderClass() {
    setInitializerForClass<HeaderClass>([this](HeaderClass& h) { headerBlueInitializer(h); }, HEADER_BLUE);
    setInitializerForClass<HeaderClass>([this](HeaderClass& h) { roundHeaderBlueInitializer(h); },
                                        ROUND_HEADER_BLUE);
  }
  template <class LabelClass>
  void registerLabelClass() {
    setInitializerForClass<LabelClass>([this](LabelClass& l) { labelInitializer(l); });
  }
  template <class PickerClass>
  void registerPickerClass() {
    setInitializerForClass<PickerClass>([this](PickerClass& p) { pickerListInitializer(p); });
  }
  template <class InputClass>
  void registerDateInputClass() {
    setInitializerForClass<InputClass>([this](InputClass& i) { textInputInitializer(i); }, DATE_PICKER_INPUT);
  }

  // Text formats, made on first use with fontName from one table of sizes and colours.
  const TextFormat& headerTextFormat() { return format(NamedFormat::Header); }
  const TextFormat& smallUIDarkTextFormat() { return format(NamedFormat::SmallUIDark); }
  const TextFormat& smallUILightTextFormat() { return format(NamedFormat::SmallUILight); }
  const TextFormat& smallUIDisabledTextFormat() { return format(NamedFormat::SmallUIDisabled); }
  const TextFormat& largeUIDarkTextFormat() { return format(NamedFormat::LargeUIDark); }
  const TextFormat& largeUILightTextFormat() { return format(NamedFormat::LargeUILight); }
  const TextFormat& largeUISelectedTextFormat() { return format(NamedFormat::LargeUISelected); }
  const TextFormat& largeUIDisabledTextFormat() { return format(NamedFormat::LargeUIDisabled); }
  const TextFormat& smallLightTextFormat() { return format(NamedFormat::SmallLight); }
  const TextFormat& largeDarkTextFormat() { return format(NamedFormat::LargeDark); }
  const TextFormat& largeLightTextFormat() { return format(NamedFormat::LargeLight); }
  const TextFormat& mediumDarkTextFormat() { return format(NamedFormat::MediumDark); }
  const TextFormat& rightArrowbtnTextFormat() { return format(NamedFormat::RightArrowbtn); }
  const TextFormat& btnTextFormat() { return format(NamedFormat::Btn); }

  // Whether texts use the packaged font: true once the app font is registered.
  static bool embedFonts();

  // Button looks.
  void buttonInitializer(platform::controls::Button& button);
  void redbitButtonInitializer(platform::controls::Button& button);
  void orangeButtonInitializer(platform::controls::Button& button);
  void rightArrowButtonInitializer(platform::controls::Button& button);
  void rightArrowsButtonInitializer(platform::controls::Button& button);
  void alphButtonInitializer(platform::controls::Button& button);
  void wrightalphButtonInitializer(platform::controls::Button& button);
  void groupbtnButtonInitializer(platform::controls::Button& button);
  void tabButtonInitializer(platform::controls::Button& button);
  void topGroupLeftlistInitializer(platform::controls::Button& button);
  void topGroupRightlistInitializer(platform::controls::Button& button);
  void newsOfficialButtonInitializer(platform::controls::Button& button);
  void newsVideoButtonInitializer(platform::controls::Button& button);
  void newsActivityButtonInitializer(platform::controls::Button& button);
  void headerRedDriverbbsInitializer(platform::controls::Button& button);
  void headerDriverGroupInitializer(platform::controls::Button& button);
  void headerMallInitializer(platform::controls::Button& button);
  void headerDriverActiveInitializer(platform::controls::Button& button);
  void shareButtonInitializer(platform::controls::Button& button);
  void leftButtonInitializer(platform::controls::Button& button);
  void rightButtonInitializer(platform::controls::Button& button);
  void tabInitializer(platform::controls::Button& button);
  void pickerListButtonInitializer(platform::controls::Button& button);
  // Header looks.
  void headerBlueInitializer(platform::controls::Header& header);
  void roundHeaderBlueInitializer(platform::controls::Header& header);
  // Row looks.
  void newsListitmeInitializer(platform::controls::DefaultListItemRenderer& row);
  void driverForumChildListItemRendererInitializer(platform::controls::DefaultListItemRenderer& row);
  void itemRendererInitializer(platform::controls::DefaultListItemRenderer& row);
  void pickerListItemRendererInitializer(platform::controls::DefaultListItemRenderer& row);
  // Lists, containers, pickers, inputs and the rest.
  void scrollerBarInitializer(platform::controls::Scroller& scroller);
  void scrollContainerInitializer(platform::controls::Scroller& container);
  void baselistInitializer(platform::controls::Scroller& list);
  void pickerListInitializer(platform::controls::PickerList& picker);
  void calloutInitializer(platform::controls::Callout& callout);
  void textInputInitializer(platform::controls::TextInput& input);
  void checkInitializer(platform::controls::Check& check);
  void radioInitializer(platform::controls::Radio& radio);
  void numericStepperInitializer(platform::controls::NumericStepper& stepper);
  void stepperValueLabelInitializer(platform::controls::Label& label);
  void pageIndicatorInitializer(platform::controls::PageIndicator& indicator);
  void labelInitializer(platform::controls::Label& label);
  void nothingInitializer(platform::controls::Control&) {}

  // The picture of a page indicator's pages.
  DisplayObjectPtr pageIndicatorNormalSymbolFactory();
  DisplayObjectPtr pageIndicatorSelectedSymbolFactory();

  // Shared skin sources, made once: the selection picture of the alpha
  // buttons, the forum tab's two pictures and the forum rows' cuts.
  const std::shared_ptr<Texture>& alphbtnimg() const { return _alphbtnimg; }
  const Scale9Textures& forumItemRendererdefaultSkinTextures();
  const Scale9Textures& forumItemRendererSelectedSkinTextures();

 private:
  // The rows of the text-format table.
  enum class NamedFormat {
    Header,
    SmallUIDark,
    SmallUILight,
    SmallUIDisabled,
    LargeUIDark,
    LargeUILight,
    LargeUISelected,
    LargeUIDisabled,
    SmallLight,
    LargeDark,
    LargeLight,
    MediumDark,
    RightArrowbtn,
    Btn,
    kCount
  };

  void initialize();
  void loadAtlas();
  void registerInitializers();
  void initializeRoot();
  void makeBackground();
  void onRootAddedToStage(platform::display::Event& e);
  void onStageResize(platform::display::Event& e);
  void onRootRemovedFromStage(platform::display::Event& e);
  void releaseBackground();
  void styleRow(platform::controls::DefaultListItemRenderer& row, RowLook look);

  // The table's format of that name in the theme's font, made on its first use.
  const TextFormat& format(NamedFormat name);
  // Skin pictures: a nine-slice (cached cut) or three-slice image, a plain
  // picture, each sized when a size is given; null when the texture is missing.
  DisplayObjectPtr scale9(const std::string& name, Rect grid, double width = 0, double height = 0);
  DisplayObjectPtr scale3(const std::string& name, double first, double second, double width = 0,
                          double height = 0);
  DisplayObjectPtr picture(const std::string& name);
  static DisplayObjectPtr pictureOf(const std::shared_ptr<Texture>& texture);
  static DisplayObjectPtr sliceImage(const std::optional<SliceTextures>& slices, double width, double height);
  static platform::controls::Button::LabelProperties labelLook(const TextFormat& format, bool embed);
  void styleSolidButton(platform::controls::Button& button, const std::string& upName, Rect grid, double width,
                        double height, const TextFormat& label);
  void stylePictureTab(platform::controls::Button& button, const std::string& upName, const std::string& onName);
  void styleNewsTab(platform::controls::Button& button, const std::string& upName, const std::string& onName,
                    const std::string& iconName);
  void styleTopGroup(platform::controls::Button& button, const std::string& onName, const std::string& offName);
  void styleAlpha(platform::controls::Button& button, const TextFormat& label);
  void styleArrow(platform::controls::Button& button, const std::string& onName, const std::string& disName);
  void initTopHeaderBtnHandler(platform::controls::Header& header);

  bool scaleToDPI_;
  double originalDPI_ = 0;
  double scale_ = 1;
  std::shared_ptr<platform::display::TextureAtlas> atlas_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, SliceTextures, std::less<>> slices_;
  std::shared_ptr<platform::display::TiledImage> primaryBackground_;
  bool listensForRootAdded_ = false;
  bool disposed_ = false;

  std::shared_ptr<Texture> _alphbtnimg;
  std::shared_ptr<Texture> driverbbsbtnTextureon;
  std::shared_ptr<Texture> driverbbsbtnTextureup;
  std::optional<SliceTextures> toptabBtnScaleImage;
  std::optional<SliceTextures> toptabBtnScaleImageOn;
  std::optional<Scale9Textures> _forumItemRendererdefaultSkinTextures;
  std::optional<Scale9Textures> _forumItemRendererSelectedSkinTextures;

  std::array<std::optional<TextFormat>, std::size_t(NamedFormat::kCount)> formats_;
};

}  // namespace app
