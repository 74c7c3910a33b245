/*
 * Gives the app's controls their look: it sets the kit's global defaults, loads one texture atlas
 * and binds a styling function to each control class or style name. The constructor does this in a
 * fixed order: device figures, kit factories, atlas, the tab strip's cuts, bindings and finally
 * the stage background. A bound function then receives a control and fills its skins, text
 * formats, paddings and touch sizes. Textures, slices and text formats are made on first use and
 * shared, while each skin is a new display object over the shared texture. A picture that cannot
 * be found becomes a null skin, so styling goes on without it.
 */
#include "app/themes/MyTheme.h"

#include "platform/controls/Screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/expand/MyLabel.h"
#include "app/expand/MyNativeTextEditor.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/MyTextInput.h"
#include "app/expand/MyVerticalCenteredPopUpContentManager.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/view/bespeak/MyCarInfoItemRenderer.h"
#include "app/module/app/view/breakrule/BreakRuleListItemRenderer.h"
#include "app/module/interactive/DriverForumListItemRenderer.h"
#include "app/module/interactive/GoodsListItemRenderer.h"
#include "app/module/interactive/DriverGroupListItemRenderer.h"
#include "app/module/interactive/HotBssListItemRenderer.h"
#include "app/module/interactive/HotClassListItemRenderer.h"
#include "app/module/interactive/MallCateListItemRenderer.h"
#include "app/module/interactive/NoteListItemRenderer.h"
#include "app/module/interactive/ProductDiscussListItemRenderer.h"
#include "app/module/my/view/flow/MyFlowListItemRenderer.h"
#include "app/module/my/MyFriendListItemRenderer.h"
#include "app/module/news/NewsOfficialListItemRenderer.h"
#include "app/module/news/VideoListItemRenderer.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/PackagedFiles.h"
#include "platform/base/Event.h"
#include "platform/controls/Callout.h"
#include "platform/controls/CalloutPopUpContentManager.h"
#include "platform/controls/Check.h"
#include "platform/controls/KitDefaults.h"
#include "platform/controls/List.h"
#include "platform/controls/NumericStepper.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/Radio.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/controls/VerticalCenteredPopUpContentManager.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TiledImage.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ImageCodec.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

namespace controls = platform::controls;
namespace display = platform::display;
using controls::Button;
using controls::DefaultListItemRenderer;
using Slot = Button::Slot;
using RowState = DefaultListItemRenderer::State;

// The overlay behind the kit's own modal pop-ups (the picker's callout on tablets).
constexpr display::Color kOverlayColor = display::rgb(0x1A1A1A);
constexpr double kOverlayAlpha = 0.85;
constexpr double kOverlaySize = 100;
constexpr double kCalloutStagePadding = 16;
// These two fixed densities replace the measured one in initialize() when scaleToDPI_ is set; the
// device's tablet flag picks between them.
constexpr double kPhoneDpi = 326;
constexpr double kTabletDpi = 264;
// The cuts the tab strip's pictures keep for the whole run.
constexpr display::Rect kTabUpGrid{51, 26, 74, 3};
// Same origin and width as the up cut, but the stretching band is 8 high instead of 3: rows 26 to
// 34 stretch here, rows 26 to 29 there.
constexpr display::Rect kTabOnGrid{51, 26, 74, 8};
// What the tab button asks for; the cuts above, made first, win.
constexpr display::Rect kTabButtonGrid{50, 35, 116, 10};
// A grid gives the stretching middle as x, y, width and height. Here columns 10 to 40 and rows 10
// to 40 stretch, and the borders around them keep their thickness.
constexpr display::Rect kGroupGrid{10, 10, 30, 30};
constexpr display::Rect kTopGroupGrid{20, 20, 48, 18};
constexpr display::Rect kScrollThumbGrid{2, 2, 4, 20};
// Larger than the 60-pixel button and input skins on purpose: the control is drawn small but still
// answers touches over 88 pixels.
constexpr double kMinTouch = 88;
constexpr double kPickerMargin = 24;
constexpr double kTabletPickerMinWidth = 560;
constexpr double kTabletPickerMaxHeight = 528;
constexpr const char* kTypicalPickerText = "Select an Item";

void writeLine(const std::string& text) { platform::runtime::writeDiagnostic("[MyTheme] " + text); }

}  // namespace

// The whole start runs inside the constructor, so Data's screen records, the kit's device figures
// and the runtime's image codec have to be in place before a theme is made.
MyTheme::MyTheme(const std::shared_ptr<display::DisplayObjectContainer>& root, bool scaleToDPI)
    : Theme(root), scaleToDPI_(scaleToDPI) {
  initialize();
}

// dispose() remembers that it has run, so an owner may call it earlier and the destructor then
// does nothing more.
MyTheme::~MyTheme() { dispose(); }

// Read from Data on every call instead of being stored, so a control styled later follows the flag
// as it stands then. Controls already styled are not visited again.
bool MyTheme::embedFonts() { return Data::getInstance().embedFonts; }

// ---- start ----

void MyTheme::initialize() {
  // Both caches start empty, so the tab cuts made further down are the first ones stored under
  // their names.
  textures_.clear();
  slices_.clear();

  const controls::DeviceMetrics& device = controls::KitDefaults::device;
  // The density is divided by the content scale and cut to a whole number: 326 at a scale of 2
  // gives 163. A scale of zero or less counts as 1, which keeps the division defined.
  originalDPI_ = std::trunc(device.dpi / (device.contentScaleFactor > 0 ? device.contentScaleFactor : 1));
  // With scaleToDPI_ the measured value is thrown away for 264 on a tablet or 326 elsewhere.
  // Screens receive the result through the binding made in registerInitializers().
  if (scaleToDPI_) originalDPI_ = device.isTablet ? kTabletDpi : kPhoneDpi;
  // Text sizes are multiplied by this, so at 1 a size of 30 stays 30. It has to be set before the
  // first call of format(), which keeps the sizes it has computed.
  scale_ = 1;
  // The viewport is copied once. rightArrowButtonInitializer() later sizes its label box from this
  // copy, not from the live records.
  const display::Rect& viewPort = Data::getInstance().screenData.viewPort();
  SCREEN_WIDTH = viewPort.width;
  SCREEN_HEIGHT = viewPort.height;

  // These defaults belong to the whole kit, not to this theme object. The lambdas set here capture
  // nothing of the theme, so they can still be called after it has ended.
  controls::KitDefaults::textRendererFactory = [] { return std::make_shared<controls::TextFieldTextRenderer>(); };
  controls::KitDefaults::textEditorFactory = MyNativeTextEditor::factory();
  controls::KitDefaults::popUpOverlayFactory = [] {
    // Each call makes a new quad, so separate pop-ups do not share one overlay object.
    auto overlay = std::make_shared<display::Quad>(kOverlaySize, kOverlaySize, kOverlayColor);
    overlay->setAlpha(kOverlayAlpha);
    return std::static_pointer_cast<display::DisplayObject>(overlay);
  };
  controls::KitDefaults::calloutStagePadding = {kCalloutStagePadding, kCalloutStagePadding, kCalloutStagePadding,
                                                kCalloutStagePadding};

  // Has to come before the first getTexture(), which reads atlas_. If loading fails the start
  // still goes on, with each atlas name resolving to null.
  loadAtlas();

  // Looked up once and kept in members, because styleAlpha() and headerRedDriverbbsInitializer()
  // use them directly. Each may be null, which pictureOf() turns into an absent skin.
  _alphbtnimg = getTexture("alphbtnimg");
  driverbbsbtnTextureon = getTexture("driverBbsTop-on");
  driverbbsbtnTextureup = getTexture("driverBbsTop-up");
  // Cut now, before any control exists, so every tab button gets these cuts.
  toptabBtnScaleImage = getScaleTexture("tabbtn-up", SCALE_9, kTabUpGrid);
  // getScaleTexture() returns the first cut stored under a name, whatever grid is asked for later.
  // Once the picture is found here, "tabbtn-on" stays cut at (51, 26, 74, 8), and the (50, 35,
  // 116, 10) passed by tabButtonInitializer() has no effect.
  toptabBtnScaleImageOn = getScaleTexture("tabbtn-on", SCALE_9, kTabOnGrid);

  // Bindings come after the picture members are filled, since a bound function may read those
  // members as soon as a control reaches it.
  registerInitializers();
  initializeRoot();
}

// Builds atlas_ from the packaged picture and its description. A missing file, an absent codec or
// a picture that does not decode writes one diagnostic line and leaves atlas_ null, and
// getTexture() copes with that.
void MyTheme::loadAtlas() {
  auto bytes = PackagedFiles::read(PackagedFiles::kThemeAtlasPicture);
  auto description = PackagedFiles::readText(PackagedFiles::kThemeAtlasDescription);
  auto* codec = platform::runtime::Runtime::current().images;
  if (!bytes || !description || !codec) {
    writeLine("the theme atlas is missing from the package");
    return;
  }
  auto bitmap = codec->decode(*bytes);
  if (!bitmap) {
    writeLine("the theme atlas picture does not decode");
    return;
  }
  // The texture keeps its pixels, so a lost drawing context can be restored from it.
  atlas_ = std::make_shared<display::TextureAtlas>(display::Texture::fromBitmap(std::move(*bitmap)), *description);
}

// Fills the table that leads from a control to its styling function. An empty style string binds
// the class itself, a name binds only controls carrying that name. The bound functions hold this
// theme as a plain pointer, so they may run only while it lives.
void MyTheme::registerInitializers() {
  using namespace controls;
  // Binds an initializer of this theme to a class, or to a class and a style name.
  auto on = [this]<class T, class Arg>(std::type_identity<T>, void (MyTheme::*fn)(Arg&), const std::string& style) {
    // The method's parameter may be a base of T, because the call converts the reference:
    // textInputInitializer() takes a TextInput and also serves TextArea, and
    // scrollContainerInitializer() takes a Scroller and serves ScrollContainer.
    setInitializerForClass<T>([this, fn](T& control) { (this->*fn)(control); }, style);
  };
  // A lambda's template argument cannot be written in an ordinary call, so an empty type_identity
  // value carries the class and lets the compiler deduce it. This one is shared by all the Button
  // bindings.
  const auto button = std::type_identity<Button>{};

  // Every screen of the app, the kit's screen class and all its subclasses.
  setInitializerForClassAndSubclasses<Screen>([this](Screen& screen) { screen.setOriginalDPI(originalDPI_); });
  on(button, &MyTheme::buttonInitializer, {});
  on(button, &MyTheme::redbitButtonInitializer, RED_BIG_BTN);
  on(button, &MyTheme::orangeButtonInitializer, ORANGE_BTN);
  on(button, &MyTheme::rightArrowButtonInitializer, RIGHTARROW_BTN);
  on(button, &MyTheme::rightArrowsButtonInitializer, RIGHT_ARROWS_BTN);
  on(button, &MyTheme::alphButtonInitializer, ALPHA_BUTTON);
  on(button, &MyTheme::wrightalphButtonInitializer, WRIGHT_ALPHA_BUTTON);
  on(button, &MyTheme::groupbtnButtonInitializer, GROUP_BTN);
  on(button, &MyTheme::tabButtonInitializer, TAB_BTN);
  on(button, &MyTheme::topGroupLeftlistInitializer, TOP_GROUP_LEFT_BTN);
  on(button, &MyTheme::topGroupRightlistInitializer, TOP_GROUP_RIGHT_BTN);
  on(button, &MyTheme::newsOfficialButtonInitializer, NEWS_OFFICIAL_BTN);
  on(button, &MyTheme::newsVideoButtonInitializer, NEWS_VIDEO_BTN);
  on(button, &MyTheme::newsActivityButtonInitializer, NEWS_ACTIVITY_BTN);
  on(button, &MyTheme::headerRedDriverbbsInitializer, HEADER_DRIVERBBS);
  on(button, &MyTheme::headerDriverGroupInitializer, HEADER_DRIVERGROUP);
  on(button, &MyTheme::headerMallInitializer, HEADER_MALL);
  on(button, &MyTheme::headerDriverActiveInitializer, HEADER_DRVERACTIVE);
  on(button, &MyTheme::shareButtonInitializer, SHARE_BTN);
  on(button, &MyTheme::leftButtonInitializer, LEFT_BTN);
  on(button, &MyTheme::rightButtonInitializer, RIGHT_BTN);
  // This name and the next belong to the kit's tab bar and picker list. Their inner buttons are of
  // class Button too, so only the style name tells them from the app's own buttons.
  on(button, &MyTheme::tabInitializer, TabBar::DEFAULT_CHILD_STYLE_NAME_TAB);
  on(button, &MyTheme::pickerListButtonInitializer, PickerList::DEFAULT_CHILD_STYLE_NAME_BUTTON);

  on(std::type_identity<Check>{}, &MyTheme::checkInitializer, {});
  on(std::type_identity<Radio>{}, &MyTheme::radioInitializer, {});
  on(std::type_identity<ScrollContainer>{}, &MyTheme::scrollContainerInitializer, {});
  on(std::type_identity<List>{}, &MyTheme::nothingInitializer, PickerList::DEFAULT_CHILD_STYLE_NAME_LIST);
  on(std::type_identity<PickerList>{}, &MyTheme::pickerListInitializer, {});
  // The picker look goes only to rows carrying this name, which the row factory in
  // pickerListInitializer() adds to each row it makes.
  on(std::type_identity<DefaultListItemRenderer>{}, &MyTheme::pickerListItemRendererInitializer,
     COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER);
  on(std::type_identity<Callout>{}, &MyTheme::calloutInitializer, {});
  on(std::type_identity<TextInput>{}, &MyTheme::textInputInitializer, {});
  // A message area is a text input of several lines, in the same box.
  on(std::type_identity<TextArea>{}, &MyTheme::textInputInitializer, {});
  on(std::type_identity<NumericStepper>{}, &MyTheme::numericStepperInitializer, {});
  on(std::type_identity<Label>{}, &MyTheme::labelInitializer, {});
  // The named binding gives the stepper's number a full text format, while labelInitializer()
  // above sets nothing but the embed flag.
  on(std::type_identity<Label>{}, &MyTheme::stepperValueLabelInitializer,
     NumericStepper::DEFAULT_CHILD_STYLE_NAME_VALUE_LABEL);
  on(std::type_identity<PageIndicator>{}, &MyTheme::pageIndicatorInitializer, {});

  // The app's own classes, each by itself beside the kit's.
  on(std::type_identity<BaseList>{}, &MyTheme::baselistInitializer, {});
  registerLabelClass<MyLabel>();
  registerPickerClass<MyPickerList>();
  registerDateInputClass<MyTextInput>();
  registerHeaderClass<TopHeader>();
  // The RowLook names a branch of styleRow(): NewsList takes its skins from the theme atlas,
  // DriverForumChild from the "uiImg" set of AssetsManager.
  registerRowClass<VideoListItemRenderer>(RowLook::NewsList);
  registerRowClass<NewsOfficialListItemRenderer>(RowLook::NewsList);
  registerRowClass<DriverForumListItemRenderer>(RowLook::DriverForumChild);
  // The forum's other rows take the common list-row skins.
  registerRowClass<HotBssListItemRenderer>(RowLook::NewsList);
  registerRowClass<HotClassListItemRenderer>(RowLook::NewsList);
  registerRowClass<NoteListItemRenderer>(RowLook::NewsList);
  // The mall's category rows look like the board rows; its goods rows like the other list rows.
  registerRowClass<MallCateListItemRenderer>(RowLook::DriverForumChild);
  registerRowClass<GoodsListItemRenderer>(RowLook::NewsList);
  registerRowClass<ProductDiscussListItemRenderer>(RowLook::NewsList);
  registerRowClass<DriverGroupListItemRenderer>(RowLook::NewsList);
  registerRowClass<MyFlowListItemRenderer>(RowLook::NewsList);
  registerRowClass<MyFriendListItemRenderer>(RowLook::NewsList);
  // The bookings rows look like the news rows; the violation lookup's provinces like the board rows.
  registerRowClass<MyCarInfoItemRenderer>(RowLook::NewsList);
  registerRowClass<BreakRuleListItemRenderer>(RowLook::DriverForumChild);
}

// ---- the stage background ----

void MyTheme::initializeRoot() {
  // The background needs a stage for its size. A root already on the stage gets it at once;
  // otherwise a listener waits for the root to be added, and listensForRootAdded_ records this so
  // that dispose() can take the listener off again.
  auto r = root();
  if (!r) return;
  if (r->stage()) {
    makeBackground();
    return;
  }
  r->addEventListener(display::Event::ADDED_TO_STAGE, this, &MyTheme::onRootAddedToStage);
  listensForRootAdded_ = true;
}

// Takes its own listener off before building the background, so one registration leads to one
// call. The flag is cleared even if the root has gone meanwhile.
void MyTheme::onRootAddedToStage(display::Event&) {
  if (auto r = root()) r->removeEventListener(display::Event::ADDED_TO_STAGE, this, &MyTheme::onRootAddedToStage);
  listensForRootAdded_ = false;
  makeBackground();
}

// Lays a tiled picture over the stage area behind the root's other children. It does nothing
// without a stage or the picture. It also returns when a background exists, so a repeated call
// cannot add a second picture or register the two listeners twice.
void MyTheme::makeBackground() {
  auto r = root();
  display::Stage* stage = r ? r->stage() : nullptr;
  auto texture = getTexture("primary-background");
  if (!stage || !texture || primaryBackground_) return;
  primaryBackground_ = std::make_shared<display::TiledImage>(texture);
  primaryBackground_->setSize(stage->stageWidth(), stage->stageHeight());
  // The picture covers the whole stage, so it must not become the target of touches on empty
  // space.
  primaryBackground_->setTouchable(false);
  r->addChildAt(primaryBackground_, 0);
  // The stage lives on after the root leaves it. The resize listener is therefore paired with a
  // removal listener on the root, and releaseBackground() takes both off together.
  stage->addEventListener(display::Event::RESIZE, this, &MyTheme::onStageResize);
  r->addEventListener(display::Event::REMOVED_FROM_STAGE, this, &MyTheme::onRootRemovedFromStage);
}

// The stage is taken from the event itself, so the root is not needed here. An event from anything
// other than a stage fails the cast and is ignored.
void MyTheme::onStageResize(display::Event& e) {
  auto* stage = dynamic_cast<display::Stage*>(e.target());
  if (!stage || !primaryBackground_) return;
  primaryBackground_->setSize(stage->stageWidth(), stage->stageHeight());
}

// Only the root's own removal counts; an event whose target is another object must not take the
// background down.
void MyTheme::onRootRemovedFromStage(display::Event& e) {
  if (e.target() != root().get()) return;
  releaseBackground();
}

// Undoes makeBackground(). A non-null primaryBackground_ also means that the two listeners are
// registered, so when it is null there is nothing to undo and a repeated call returns at once.
void MyTheme::releaseBackground() {
  if (!primaryBackground_) return;
  if (auto r = root()) {
    r->removeEventListener(display::Event::REMOVED_FROM_STAGE, this, &MyTheme::onRootRemovedFromStage);
    // Still on the stage while its removal is announced, so the stage is reachable here.
    if (auto* stage = r->stage()) stage->removeEventListener(display::Event::RESIZE, this, &MyTheme::onStageResize);
  }
  // Moved into a local first, so the member is already null while the removal runs. A resize or
  // second release arriving from within it finds nothing to do, and the local keeps the picture
  // alive until the end.
  auto background = std::move(primaryBackground_);
  background->removeFromParent(true);
}

// The flag is set before any work, so an explicit call followed by the destructor, or a call
// arriving during the teardown, runs the body only once. Listeners come off before the textures
// go, and the base class is ended last.
void MyTheme::dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (auto r = root(); r && listensForRootAdded_)
    r->removeEventListener(display::Event::ADDED_TO_STAGE, this, &MyTheme::onRootAddedToStage);
  listensForRootAdded_ = false;
  releaseBackground();
  // From here on getTexture() has neither cache nor atlas and returns null for any name.
  atlas_.reset();
  textures_.clear();
  slices_.clear();
  Theme::dispose();
}

// ---- textures ----

std::shared_ptr<MyTheme::Texture> MyTheme::getTexture(const std::string& name) {
  // A name found once is answered from textures_, so all callers share one texture object. The
  // result is null when the atlas lacks the name or was never loaded.
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  auto texture = atlas_ ? atlas_->getTexture(name) : nullptr;
  // A missing name stores nothing, so it is looked up again next time.
  if (texture) textures_.emplace(name, texture);
  return texture;
}

// Cuts a named picture for stretching and keeps the result by name alone: grid, sizes, direction
// and flag are not part of the key. One picture therefore has one cut for the whole theme, and a
// different grid for a name already used is ignored. A picture that needs two cuts has to be built
// outside this cache, as headerBlueInitializer() does.
std::optional<MyTheme::SliceTextures> MyTheme::getScaleTexture(const std::string& name, std::string_view scaleFlag,
                                                               std::optional<Rect> rectangle, double size1,
                                                               double size2, display::Direction direction) {
  if (auto it = slices_.find(name); it != slices_.end()) return it->second;
  // Checked only after the cache, so a name already cut returns its slices even with an unknown
  // flag. A rejected flag or a missing picture stores nothing and can be asked for again.
  if (scaleFlag != SCALE_9 && scaleFlag != SCALE_3) return std::nullopt;
  auto texture = getTexture(name);
  if (!texture) return std::nullopt;
  // Without a rectangle the whole picture becomes the stretching middle: a 40 by 20 texture gets
  // the grid (0, 0, 40, 20), and no border keeps a fixed thickness.
  SliceTextures made = scaleFlag == SCALE_9
                           ? SliceTextures(Scale9Textures{texture, rectangle.value_or(Rect{0, 0, texture->width(),
                                                                                            texture->height()})})
                           : SliceTextures(Scale3Textures{texture, size1, size2, direction});
  return slices_.emplace(name, made).first->second;
}

// Cut on first use from the "uiImg" set, not the theme atlas, and kept in a member outside
// slices_. The returned reference points into the theme and is valid only as long as it lives. A
// null texture is tolerated here, because sliceImage() checks for it.
const MyTheme::Scale9Textures& MyTheme::forumItemRendererdefaultSkinTextures() {
  if (!_forumItemRendererdefaultSkinTextures)
    _forumItemRendererdefaultSkinTextures =
        Scale9Textures{AssetsManager::getInstance().getTexture("uiImg", "statuslist-up"), DRIVER_BBS_LEFT_SCALE9_GRID};
  return *_forumItemRendererdefaultSkinTextures;
}

// Same scheme and grid as the unselected cut. driverForumChildListItemRendererInitializer() uses
// it for both the pressed and the selected state.
const MyTheme::Scale9Textures& MyTheme::forumItemRendererSelectedSkinTextures() {
  if (!_forumItemRendererSelectedSkinTextures)
    _forumItemRendererSelectedSkinTextures =
        Scale9Textures{AssetsManager::getInstance().getTexture("uiImg", "statuslist-on"), DRIVER_BBS_LEFT_SCALE9_GRID};
  return *_forumItemRendererSelectedSkinTextures;
}

// Wraps shared slices in a new image on every call, so two controls, or two states of one control,
// never hold the same display object. Empty slices or a null texture give a null skin.
MyTheme::DisplayObjectPtr MyTheme::sliceImage(const std::optional<SliceTextures>& slices, double width,
                                              double height) {
  if (!slices) return nullptr;
  std::shared_ptr<display::SizedDisplayObject> image;
  if (const auto* nine = std::get_if<Scale9Textures>(&*slices)) {
    if (!nine->texture) return nullptr;
    image = std::make_shared<display::Scale9Image>(*nine);
  } else {
    const auto& three = std::get<Scale3Textures>(*slices);
    if (!three.texture) return nullptr;
    image = std::make_shared<display::Scale3Image>(three);
  }
  // Both sizes have to be positive. With either at zero or below, the image keeps the size it was
  // built with.
  if (width > 0 && height > 0) image->setSize(width, height);
  return image;
}

MyTheme::DisplayObjectPtr MyTheme::scale9(const std::string& name, Rect grid, double width, double height) {
  return sliceImage(getScaleTexture(name, SCALE_9, grid), width, height);
}

MyTheme::DisplayObjectPtr MyTheme::scale3(const std::string& name, double first, double second, double width,
                                          double height) {
  return sliceImage(getScaleTexture(name, SCALE_3, std::nullopt, first, second), width, height);
}

// A null texture gives a null object, which lets callers pass lookups straight through without
// checking them.
MyTheme::DisplayObjectPtr MyTheme::pictureOf(const std::shared_ptr<Texture>& texture) {
  return texture ? std::make_shared<display::Image>(texture) : nullptr;
}

MyTheme::DisplayObjectPtr MyTheme::picture(const std::string& name) { return pictureOf(getTexture(name)); }

// ---- text formats ----

const MyTheme::TextFormat& MyTheme::format(NamedFormat name) {
  // One text look: the size before scaling, the colour and the weight.
  struct Row {
    NamedFormat name;
    double size;
    std::uint32_t color;
    // Empty leaves the weight unset in the finished format, which is not the same as asking for a
    // regular weight with false.
    std::optional<bool> bold;
    // Rounded after scaling, so a title never sits between pixel sizes.
    bool roundedSize = false;
  };
  static constexpr Row kRows[] = {
      {NamedFormat::Header, 32, LIGHT_TEXT_COLOR, true, true},
      {NamedFormat::SmallUIDark, 24, DARK_TEXT_COLOR, true},
      {NamedFormat::SmallUILight, 24, LIGHT_TEXT_COLOR, true},
      {NamedFormat::SmallUIDisabled, 24, DISABLED_TEXT_COLOR, true},
      {NamedFormat::LargeUIDark, 30, DARK_TEXT_COLOR, true},
      {NamedFormat::LargeUILight, 30, LIGHT_TEXT_COLOR, true},
      {NamedFormat::LargeUISelected, 30, SELECTED_TEXT_COLOR, true},
      {NamedFormat::LargeUIDisabled, 30, DISABLED_TEXT_COLOR, true},
      {NamedFormat::SmallLight, 24, LIGHT_TEXT_COLOR, std::nullopt},
      {NamedFormat::LargeDark, 30, DARK_TEXT_COLOR, std::nullopt},
      {NamedFormat::LargeLight, 30, LIGHT_TEXT_COLOR, std::nullopt},
      {NamedFormat::MediumDark, 28, DARK_TEXT_COLOR, std::nullopt},
      {NamedFormat::RightArrowbtn, 30, BLUE_TEXT_COLOR, true},
      {NamedFormat::Btn, 28, DARK_TEXT_COLOR, std::nullopt},
  };
  // The lookup below uses the enum value as the row number. These checks stop the build when a
  // name has no row or a row is out of order; otherwise a control would silently get another
  // look's size and colour.
  static_assert(std::size(kRows) == std::size_t(NamedFormat::kCount));
  static_assert([] {
    for (std::size_t i = 0; i < std::size(kRows); ++i)
      if (kRows[i].name != NamedFormat(i)) return false;
    return true;
  }(), "the rows follow the order of NamedFormat");

  // Each format is made on the first request, with fontName and scale_ as they are then. A later
  // change of either does not reach a format already in its slot.
  std::optional<TextFormat>& slot = formats_[std::size_t(name)];
  if (!slot) {
    const Row& row = kRows[std::size_t(name)];
    TextFormat f;
    f.font = fontName;
    // At a scale of 0.7 the 32 of Header would be 22.4 and round to 22, while the 24 of
    // SmallUIDark would stay at 16.8. At the present scale of 1 both come out unchanged.
    f.size = row.roundedSize ? std::round(row.size * scale_) : row.size * scale_;
    f.color = row.color;
    f.bold = row.bold;
    slot = f;
  }
  return *slot;
}

Button::LabelProperties MyTheme::labelLook(const TextFormat& format, bool embed) {
  return Button::LabelProperties{format, embed};
}

// ---- buttons ----

void MyTheme::buttonInitializer(Button& button) {
  // Serves both as the starting size of every skin and as the button's smallest size, so the
  // pictures are not squeezed below the size they were given.
  constexpr double kSkin = 60;
  button.setDefaultSkin(scale9("button-up-skin", BUTTON_SCALE9_GRID, kSkin, kSkin));
  button.setDownSkin(scale9("button-down-skin", BUTTON_SCALE9_GRID, kSkin, kSkin));
  button.setDisabledSkin(scale9("button-disabled-skin", BUTTON_SCALE9_GRID, kSkin, kSkin));
  button.setDefaultSelectedSkin(scale9("button-selected-up-skin", BUTTON_SCALE9_GRID, kSkin, kSkin));
  button.setSelectedDisabledSkin(scale9("button-selected-disabled-skin", BUTTON_SCALE9_GRID, kSkin, kSkin));
  const bool embed = embedFonts();
  button.setDefaultLabelProperties(labelLook(largeDarkTextFormat(), embed));
  // A disabled label changes in size as well as colour: the small format is 24 and bold, the large
  // dark one 30 with no weight set.
  button.setLabelProperties(Slot::Disabled, labelLook(smallUIDisabledTextFormat(), embed));
  button.setLabelProperties(Slot::SelectedDisabled, labelLook(smallUIDisabledTextFormat(), embed));
  button.setPaddingTop(8);
  button.setPaddingBottom(8);
  button.setPaddingLeft(16);
  button.setPaddingRight(16);
  button.setGap(12);
  button.setMinWidth(kSkin);
  button.setMinHeight(kSkin);
  button.setMinTouchWidth(kMinTouch);
  button.setMinTouchHeight(kMinTouch);
}

// The common part of the red, orange and right-arrow styles; callers add their paddings
// afterwards. The disabled picture is cut with the default grid here and wherever else it is
// sliced, which matters because the slice cache keeps one cut per name.
void MyTheme::styleSolidButton(Button& button, const std::string& upName, Rect grid, double width, double height,
                               const TextFormat& label) {
  // Pressed and selected show the up picture; only the disabled state has its own.
  button.setDefaultSkin(scale9(upName, grid, width, height));
  button.setDisabledSkin(scale9("background-disabled-skin", DEFAULT_SCALE9_GRID, width, height));
  button.setDefaultLabelProperties(labelLook(label, embedFonts()));
}

void MyTheme::redbitButtonInitializer(Button& button) {
  styleSolidButton(button, "redBigbtn-on", REDBIG_SCALE9_GRID, 182, 76, largeUILightTextFormat());
  button.setPaddingLeft(20);
  button.setPaddingRight(20);
}

void MyTheme::orangeButtonInitializer(Button& button) {
  styleSolidButton(button, "orengeBtn-on", ORANGE_SCALE9_GRID, 158, 59, largeUILightTextFormat());
}

// With a viewport 640 wide the label box becomes 640 - 80 = 560. At 80 or less the label width is
// left alone, since the difference would not be a positive size.
void MyTheme::rightArrowButtonInitializer(Button& button) {
  styleSolidButton(button, "rightArowBtn-on", RIGHTARROW_SCALE9_GRID, 182, 76, rightArrowbtnTextFormat());
  button.setPaddingLeft(20);
  button.setPaddingRight(20);
  // The label box spans the row the button is laid in, the viewport less its margins.
  if (SCREEN_WIDTH > 80) button.setLabelWidth(SCREEN_WIDTH - 80);
}

// A button 600 wide gets a label box of 460, and one narrower than 140 gets 0, never a negative
// width. NaN means that no width was given, and then the label keeps its own. The width is read
// once, at styling.
void MyTheme::rightArrowsButtonInitializer(Button& button) {
  button.setDefaultSkin(scale3("icarBtn-on", 52, 186));
  button.setDefaultLabelProperties(labelLook(mediumDarkTextFormat(), embedFonts()));
  // The label box follows the width the app gave before adding; the arrow lives in the skin's right part.
  if (!std::isnan(button.explicitWidth())) button.setLabelWidth(std::max(0.0, button.explicitWidth() - 140));
  button.setIconOffsetX(-20);
}

// Shared by the two alpha styles, which differ only in their label format. The touch area equals
// the 60-pixel minimum size instead of the usual 88. The stepper's buttons use this style as well
// and add their own picture.
void MyTheme::styleAlpha(Button& button, const TextFormat& label) {
  // No picture in any unselected state; the selection shows the shared picture.
  button.setDefaultSelectedSkin(pictureOf(_alphbtnimg));
  button.setDefaultLabelProperties(labelLook(label, embedFonts()));
  button.setMinWidth(60);
  button.setMinHeight(60);
  button.setMinTouchWidth(60);
  button.setMinTouchHeight(60);
}

void MyTheme::alphButtonInitializer(Button& button) { styleAlpha(button, mediumDarkTextFormat()); }

void MyTheme::wrightalphButtonInitializer(Button& button) { styleAlpha(button, largeUILightTextFormat()); }

void MyTheme::groupbtnButtonInitializer(Button& button) {
  button.setDefaultSkin(scale9("buttongrouptopleft-up", kGroupGrid));
  button.setSelectedDownSkin(scale9("buttongrouptopleft-on", kGroupGrid));
  button.setIconPosition(Button::IconPosition::Top);
  button.setDefaultLabelProperties(labelLook(btnTextFormat(), embedFonts()));
}

void MyTheme::tabButtonInitializer(Button& button) {
  // The grids asked for here lose against the cuts made at start.
  button.setDefaultSkin(scale9("tabbtn-up", kTabButtonGrid));
  button.setDefaultSelectedSkin(scale9("tabbtn-on", kTabButtonGrid));
  const bool embed = embedFonts();
  button.setDefaultLabelProperties(labelLook(largeDarkTextFormat(), embed));
  button.setLabelProperties(Slot::DefaultSelected, labelLook(largeUISelectedTextFormat(), embed));
}

// The picture called onName becomes the resting skin and offName the selected one, so the
// arguments have to be given by these roles, whatever the file names suggest.
void MyTheme::styleTopGroup(Button& button, const std::string& onName, const std::string& offName) {
  button.setDefaultSkin(scale9(onName, kTopGroupGrid));
  button.setSelectedUpSkin(scale9(offName, kTopGroupGrid));
  // Four characters fit a header tab of 100 pixels.
  button.setDefaultLabelProperties(labelLook(smallUILightTextFormat(), embedFonts()));
}

// Picture names must match the atlas exactly, since a miss just leaves the skin empty. Note the
// hyphen in the first name, where the other three of this pair of tabs have an underscore.
void MyTheme::topGroupLeftlistInitializer(Button& button) {
  styleTopGroup(button, "topGroupBtnLeft-on", "topGroupBtnLeft_off");
}

void MyTheme::topGroupRightlistInitializer(Button& button) {
  styleTopGroup(button, "topGroupBtnRight_on", "topGroupBtnRight_off");
}

// Mixes two sources: both skins come from the theme atlas, the resting one cut in three and the
// selected one as a plain picture, while the icon comes from the "mainIcon" set of AssetsManager.
void MyTheme::styleNewsTab(Button& button, const std::string& upName, const std::string& onName,
                           const std::string& iconName) {
  button.setDefaultSkin(scale3(upName, 69, 62));
  button.setDefaultSelectedSkin(picture(onName));
  button.setDefaultIcon(pictureOf(AssetsManager::getInstance().getTexture("mainIcon", iconName)));
}

void MyTheme::newsOfficialButtonInitializer(Button& button) {
  styleNewsTab(button, "homeNew-up", "homeNew-on", "homeNews");
}

void MyTheme::newsVideoButtonInitializer(Button& button) {
  styleNewsTab(button, "videoNew-up", "videoNew-on", "videoNews");
}

void MyTheme::newsActivityButtonInitializer(Button& button) {
  styleNewsTab(button, "marketNew-up", "marketNew-on", "markethuodong");
}

void MyTheme::headerRedDriverbbsInitializer(Button& button) {
  // The forum tab has no pressed picture: pressed, it shows its up picture.
  button.setDefaultSkin(pictureOf(driverbbsbtnTextureup));
  button.setDefaultSelectedSkin(pictureOf(driverbbsbtnTextureon));
}

// Pressed and selected show the same picture, yet picture() is called for each, so that each state
// has its own display object over the one cached texture.
void MyTheme::stylePictureTab(Button& button, const std::string& upName, const std::string& onName) {
  button.setDefaultSkin(picture(upName));
  button.setDownSkin(picture(onName));
  button.setDefaultSelectedSkin(picture(onName));
}

void MyTheme::headerDriverGroupInitializer(Button& button) {
  stylePictureTab(button, "driverGroup-up", "driverGroup-on");
}

void MyTheme::headerMallInitializer(Button& button) { stylePictureTab(button, "mall-up", "mall-on"); }

void MyTheme::headerDriverActiveInitializer(Button& button) {
  stylePictureTab(button, "driverActivty-up", "driverActivty-on");
}

// Pressing always shows the opposite of the resting picture: "sharebtn" turns to "sharebtn_on"
// when unselected, and the reverse when selected. The press thus previews the state the toggle is
// about to take.
void MyTheme::shareButtonInitializer(Button& button) {
  button.setDefaultSkin(scale3("sharebtn", 50, 100));
  button.setDownSkin(scale3("sharebtn_on", 50, 100));
  button.setDisabledSkin(scale3("sharebtn", 50, 100));
  button.setDefaultSelectedSkin(scale3("sharebtn_on", 50, 100));
  button.setSelectedDownSkin(scale3("sharebtn", 50, 100));
  // The embed flag is fixed to false for both labels of this style instead of following
  // embedFonts().
  button.setDefaultLabelProperties(labelLook(largeUIDisabledTextFormat(), false));
  button.setLabelProperties(Slot::SelectedUp, labelLook(largeUILightTextFormat(), false));
}

// The picture passed as disName serves as the pressed look, and no disabled skin is set. Both
// pictures come from AssetsManager, so the theme's own caches are not involved.
void MyTheme::styleArrow(Button& button, const std::string& onName, const std::string& disName) {
  auto& assets = AssetsManager::getInstance();
  button.setDefaultSkin(pictureOf(assets.getTexture("uiImg", onName)));
  button.setDownSkin(pictureOf(assets.getTexture("uiImg", disName)));
  button.setDefaultSelectedSkin(pictureOf(assets.getTexture("uiImg", onName)));
}

void MyTheme::leftButtonInitializer(Button& button) {
  styleArrow(button, "list-left-arrow-on", "list-left-arrow-dis");
}

void MyTheme::rightButtonInitializer(Button& button) {
  styleArrow(button, "list-right-arrow-on", "list-right-arrow-dis");
}

void MyTheme::tabInitializer(Button& button) {
  button.setDefaultSkin(scale9("tab-up-skin", TAB_SCALE9_GRID));
  auto down = scale9("tab-down-skin", TAB_SCALE9_GRID);
  // scale9() returns the general display type, and null when the picture is missing. A
  // dynamic_cast of null is null as well, so this one test covers both cases before smoothing is
  // switched off.
  if (auto* image = dynamic_cast<display::Scale9Image*>(down.get())) image->setSmoothing(false);
  button.setDownSkin(down);
  button.setDefaultSelectedSkin(scale9("tab-selected-skin", TAB_SCALE9_GRID));
  button.setMinWidth(kMinTouch);
  button.setMinHeight(kMinTouch);
  button.setMinTouchWidth(kMinTouch);
  button.setMinTouchHeight(kMinTouch);
}

// Starts from the plain button and then overrides parts of it. The base call has to come first,
// because it would otherwise put the gap back to 12.
void MyTheme::pickerListButtonInitializer(Button& button) {
  buttonInitializer(button);
  button.setDefaultIcon(picture("picker-list-icon"));
  button.setIconPosition(Button::IconPosition::Right);
  // The unbounded gap takes up the spare width, so the label and the icon sit at opposite ends of
  // the button.
  button.setGap(Button::kUnboundedGap);
}

// ---- headers ----

void MyTheme::headerBlueInitializer(controls::Header& header) {
  // A cut of its own for each header, outside the slice cache.
  auto texture = AssetsManager::getInstance().getTexture("uiImg", "topban_bg");
  // Built directly, the sizes 15 and 2 always apply, whereas getScaleTexture() might return a cut
  // made earlier under the same name. A missing picture leaves the header without a background.
  header.setBackgroundSkin(texture ? std::make_shared<display::Scale3Image>(Scale3Textures{texture, 15, 2}) : nullptr);
  header.setMinWidth(kMinTouch);
  header.setPadding(14);
  header.setTitleTextFormat(headerTextFormat());
  initTopHeaderBtnHandler(header);
}

// Same layout and title as the blue header; only the background differs, coming from the theme
// atlas through the slice cache.
void MyTheme::roundHeaderBlueInitializer(controls::Header& header) {
  header.setBackgroundSkin(scale3("topbarbgimg", 50, 34));
  header.setMinWidth(kMinTouch);
  header.setPadding(14);
  header.setTitleTextFormat(headerTextFormat());
  initTopHeaderBtnHandler(header);
}

// The last step of both header styles. Any header gets the embed flag for its title, but only a
// TopHeader goes on to get buttons. Its flags and handlers are read once here, so the app has to
// set them before the header is styled.
void MyTheme::initTopHeaderBtnHandler(controls::Header& header) {
  header.setTitleEmbedFonts(embedFonts());
  auto* top = dynamic_cast<TopHeader*>(&header);
  if (!top) return;
  // A header asked for a back or settings button gets a plain one with its icon.
  auto headerButton = [](const char* icon, const TopHeader::Handler& handler) {
    // An empty handler is replaced by one that does nothing, so the listener can be called either
    // way. The icon name is looked up in the "uiImg" set.
    auto button = std::make_shared<Button>();
    button->setDefaultIcon(pictureOf(AssetsManager::getInstance().getTexture("uiImg", icon)));
    // The handler is the button's own, for as long as the button lives.
    button->addEventListener(display::Event::TRIGGERED, handler ? handler : [](display::Event&) {}).detach();
    return button;
  };
  // The button is kept in the header's field as well as among its items, so that the app can reach
  // it later. With the flag off, both are left as they were.
  if (top->hasBack) {
    top->backBtn = headerButton(TopHeader::BACK_BTN, top->backHandler);
    top->setLeftItems({top->backBtn});
  }
  if (top->hasSet) {
    top->setBtn = headerButton(TopHeader::SET_BTN, top->setHandler);
    top->setRightItems({top->setBtn});
  }
}

// ---- list rows ----

void MyTheme::styleRow(DefaultListItemRenderer& row, RowLook look) {
  // The switch has no default branch, so a compiler with enum warnings on can point out a RowLook
  // added without a case. Such a value would leave the row unstyled.
  switch (look) {
    case RowLook::NewsList: newsListitmeInitializer(row); break;
    case RowLook::DriverForumChild: driverForumChildListItemRendererInitializer(row); break;
    case RowLook::Item: itemRendererInitializer(row); break;
  }
}

// Sets the three skins and nothing else, so text, paddings and sizes stay as the row class has
// them. Pressed and selected look alike.
void MyTheme::newsListitmeInitializer(DefaultListItemRenderer& row) {
  row.setSkin(RowState::Up, scale9("list-item-up-skin", ITEM_RENDERER_SCALE9_GRID, 88, 88));
  row.setSkin(RowState::Down, scale9("list-item-selected-skin", ITEM_RENDERER_SCALE9_GRID, 88, 88));
  row.setSkin(RowState::Selected, scale9("list-item-selected-skin", ITEM_RENDERER_SCALE9_GRID, 88, 88));
}

// Skins only, as for the news rows, but from the two lazily made forum cuts. Wrapping a cut in
// SliceTextures lets it go through sliceImage(), which gives each state its own image.
void MyTheme::driverForumChildListItemRendererInitializer(DefaultListItemRenderer& row) {
  row.setSkin(RowState::Up, sliceImage(SliceTextures(forumItemRendererdefaultSkinTextures()), 88, 88));
  row.setSkin(RowState::Down, sliceImage(SliceTextures(forumItemRendererSelectedSkinTextures()), 88, 88));
  row.setSkin(RowState::Selected, sliceImage(SliceTextures(forumItemRendererSelectedSkinTextures()), 88, 88));
}

void MyTheme::itemRendererInitializer(DefaultListItemRenderer& row) {
  row.setSkin(RowState::Up, scale9("list-item-up-skin", ITEM_RENDERER_SCALE9_GRID, 88, 88));
  row.setSkin(RowState::Down, scale9("list-inset-item-middle-up-skin", INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID, 88, 88));
  row.setSkin(RowState::Selected, scale9("list-item-selected-skin", ITEM_RENDERER_SCALE9_GRID, 88, 88));
  // All three states get the same format, so pressing or selecting a row changes its skin but not
  // its text.
  for (RowState state : {RowState::Up, RowState::Down, RowState::Selected})
    row.setTextFormat(state, largeDarkTextFormat());
  row.setEmbedFonts(false);
  row.setHorizontalAlign(controls::HorizontalAlign::Left);
  row.setPaddingTop(8);
  row.setPaddingBottom(8);
  row.setPaddingLeft(32);
  row.setPaddingRight(24);
  row.setGap(20);
  row.setIconPosition(DefaultListItemRenderer::IconPosition::Left);
  // The unbounded gap pushes the accessory to the far edge of the row, away from the icon and
  // label on the left.
  row.setAccessoryGap(DefaultListItemRenderer::kUnboundedGap);
  row.setMinWidth(kMinTouch);
  row.setMinHeight(kMinTouch);
  row.setMinTouchWidth(kMinTouch);
  row.setMinTouchHeight(kMinTouch);
}

void MyTheme::pickerListItemRendererInitializer(DefaultListItemRenderer& row) {
  row.setSkin(RowState::Up, scale9("list-item-up-skin", ITEM_RENDERER_SCALE9_GRID, 88, 88));
  row.setSkin(RowState::Down, scale9("list-item-selected-skin", ITEM_RENDERER_SCALE9_GRID, 88, 88));
  // The selected row is marked by its icon, not by its skin, pressed or not.
  row.setSkin(RowState::Selected, scale9("list-item-up-skin", ITEM_RENDERER_SCALE9_GRID, 88, 88));
  row.setTextFormat(RowState::Up, largeDarkTextFormat());
  row.setTextFormat(RowState::Down, largeDarkTextFormat());
  row.setEmbedFonts(embedFonts());
  // An empty space the size of the mark keeps every label at the same place.
  if (auto mark = getTexture("picker-list-item-selected-icon")) {
    // The quad is fully transparent and only takes up room: a mark of 40 by 30 at a scale of 1
    // gives a 40 by 30 space. The mark itself is not scaled, so the two sizes agree only while
    // scale_ is 1.
    row.setIcon(RowState::Up, std::make_shared<display::Quad>(mark->width() * scale_, mark->height() * scale_,
                                                              display::Color(0x00000000)));
    row.setIcon(RowState::Selected, pictureOf(mark));
  }
  // The icon place carries the selection mark, so the entries are not asked for icons of their
  // own.
  row.setItemHasIcon(false);
  row.setHorizontalAlign(controls::HorizontalAlign::Left);
  row.setPaddingTop(8);
  row.setPaddingBottom(8);
  row.setPaddingLeft(32);
  row.setPaddingRight(24);
  row.setGap(12);
  row.setIconPosition(DefaultListItemRenderer::IconPosition::Left);
  row.setAccessoryGap(DefaultListItemRenderer::kUnboundedGap);
  row.setMinWidth(kMinTouch);
  row.setMinHeight(kMinTouch);
  row.setMinTouchWidth(kMinTouch);
  row.setMinTouchHeight(kMinTouch);
}

// ---- lists, pickers, inputs and the rest ----

void MyTheme::scrollerBarInitializer(controls::Scroller& scroller) {
  // A cut of its own for each scroller, outside the slice cache.
  auto texture = getTexture("vertical-scroll-bar-thumb-skin");
  // The thumb's first 2 columns and 2 rows keep their size while the 4 by 20 middle stretches with
  // its length. A missing picture sets a null thumb.
  scroller.setVerticalScrollBarThumb(
      texture ? std::make_shared<display::Scale9Image>(Scale9Textures{texture, kScrollThumbGrid}) : nullptr);
}

void MyTheme::scrollContainerInitializer(controls::Scroller& container) { scrollerBarInitializer(container); }

void MyTheme::baselistInitializer(controls::Scroller& list) { scrollerBarInitializer(list); }

// Chooses how the list opens, in a callout on tablets or centred with a margin of 24 elsewhere,
// and then hands the picker factories for its list and rows. The factories run later, when the kit
// needs those objects.
void MyTheme::pickerListInitializer(controls::PickerList& picker) {
  const bool tablet = controls::KitDefaults::device.isTablet;
  if (tablet) {
    picker.setPopUpContentManager(std::make_shared<controls::CalloutPopUpContentManager>());
  } else {
    auto manager = std::make_shared<MyVerticalCenteredPopUpContentManager>();
    manager->setMargins(kPickerMargin);
    picker.setPopUpContentManager(manager);
  }
  // The tablet flag is captured by value, so the list always fits the pop-up manager chosen above.
  // The theme is captured because the phone branch calls scale9(), so it has to be alive whenever
  // a list is made.
  picker.setListFactory([this, tablet] {
    auto list = std::make_shared<controls::List>();
    auto layout = std::make_shared<controls::VerticalLayout>();
    layout->setHorizontalAlign(controls::HorizontalAlign::Justify);
    layout->setVerticalAlign(controls::VerticalAlign::Bottom);
    layout->setUseVirtualLayout(true);
    layout->setGap(0);
    layout->setPadding(0);
    list->setLayout(layout);
    list->setVerticalScrollPolicy(controls::ScrollPolicy::On);
    list->setHasElasticEdges(false);
    // On a tablet the callout around the list brings the background and a padding of 8, set in
    // calloutInitializer(), so the list only needs size limits. On a phone nothing else draws a
    // panel, and the list carries the same background and padding itself.
    if (tablet) {
      list->setMinWidth(kTabletPickerMinWidth);
      list->setMaxHeight(kTabletPickerMaxHeight);
    } else {
      list->setBackgroundSkin(scale9("background-disabled-skin", DEFAULT_SCALE9_GRID, 20, 20));
      list->setPadding(8);
    }
    return list;
  });
  // The sample entry has the same shape as the picker's default data, an object whose "text" field
  // is the one named as label field below.
  picker.setTypicalItem(platform::runtime::Value::object({{"text", kTypicalPickerText}}));
  picker.setLabelField("text");
  // Rows label their entries as the picker does, so that a picker's own label function reaches its rows too.
  std::weak_ptr<platform::display::EventDispatcher> owner = picker.weak_from_this();
  // The picker holds this factory, and the rows it makes hold the label function. A shared pointer
  // to the picker in either would form a cycle and keep it alive for good, so both carry a weak
  // one.
  picker.setItemRendererFactory([owner] {
    auto row = std::make_shared<DefaultListItemRenderer>();
    row->setLabelField("text");
    row->setLabelFunction([owner](const platform::runtime::Value& item) {
      // The static cast is enough, because the weak pointer was taken from a PickerList.
      if (auto p = std::static_pointer_cast<controls::PickerList>(owner.lock())) return p->itemToLabel(item);
      // Reached when the picker has already gone: an object entry shows its "text" field and any
      // other entry an empty label.
      return item.isObject() ? item.get("text").toString() : std::string();
    });
    row->setIconSourceField("thumbnail");
    // This name is what leads the row to pickerListItemRendererInitializer(); without it the row
    // would miss the skins, mark and paddings set there.
    row->addStyleName(COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER);
    return std::static_pointer_cast<controls::ListItemRenderer>(row);
  });
}

void MyTheme::calloutInitializer(controls::Callout& callout) {
  using Edge = controls::Callout::ArrowPosition;
  callout.setBackgroundSkin(scale9("background-disabled-skin", DEFAULT_SCALE9_GRID));
  callout.setArrowSkin(Edge::Top, picture("callout-arrow-top-skin"));
  callout.setArrowSkin(Edge::Right, picture("callout-arrow-right-skin"));
  callout.setArrowSkin(Edge::Bottom, picture("callout-arrow-bottom-skin"));
  callout.setArrowSkin(Edge::Left, picture("callout-arrow-left-skin"));
  callout.setPadding(8);
}

// Also bound to TextArea, so a change here alters the message areas as well as the single-line
// inputs.
void MyTheme::textInputInitializer(controls::TextInput& input) {
  constexpr double kWidth = 264, kHeight = 60;
  input.setBackgroundSkin(scale9("background-skin", DEFAULT_SCALE9_GRID, kWidth, kHeight));
  input.setBackgroundDisabledSkin(scale9("background-disabled-skin", DEFAULT_SCALE9_GRID, kWidth, kHeight));
  input.setBackgroundFocusedSkin(scale9("background-skin", DEFAULT_SCALE9_GRID, kWidth, kHeight));
  // The skins start at 264 by 60. An input may be laid out narrower, down to 100, but not lower
  // than 60.
  input.setMinWidth(100);
  input.setMinHeight(kHeight);
  input.setMinTouchWidth(kMinTouch);
  input.setMinTouchHeight(kMinTouch);
  input.setPaddingTop(12);
  input.setPaddingBottom(12);
  input.setPaddingLeft(16);
  input.setPaddingRight(16);
  // Built by hand because the table in format() has no row of size 30 in this colour with the
  // weight left unset; its nearest row, LargeUIDisabled, is bold.
  TextFormat text;
  text.font = fontName;
  text.size = 30 * scale_;
  text.color = DISABLED_TEXT_COLOR;
  input.setTextFormat(text);
  TextFormat prompt;
  // Matches the text format in font and size, so only the colour changes when typing replaces the
  // prompt.
  prompt.font = fontName;
  prompt.size = 30 * scale_;
  prompt.color = 0xCCCCCC;
  input.setPromptFormat(prompt);
}

// As with the share button, a press shows the opposite state: unchecked shows the checked picture
// while held, and checked shows the empty box.
void MyTheme::checkInitializer(controls::Check& check) {
  check.setUpIcon(picture("chackbtn-bg"));
  check.setDownIcon(picture("chackbtn-on"));
  check.setDisabledIcon(picture("background-disabled-skin"));
  check.setDefaultSelectedIcon(picture("chackbtn-on"));
  check.setSelectedDownIcon(picture("chackbtn-bg"));
  check.setSelectedDisabledIcon(picture("check-selected-disabled-icon"));
  check.setDefaultLabelProperties(labelLook(smallUIDarkTextFormat(), false));
  check.setLabelProperties(Slot::Disabled, labelLook(smallUIDisabledTextFormat(), false));
  check.setLabelProperties(Slot::SelectedDisabled, labelLook(smallUIDisabledTextFormat(), false));
  check.setGap(12);
  check.setMinTouchWidth(kMinTouch);
  check.setMinTouchHeight(kMinTouch);
}

// Pressing has no look of its own here. The background pictures are also cut into slices for the
// inputs, but picture() goes through the plain texture cache and shows them whole, so the two uses
// do not disturb each other.
void MyTheme::radioInitializer(controls::Radio& radio) {
  radio.setUpIcon(picture("background-skin"));
  radio.setDownIcon(picture("background-skin"));
  radio.setDisabledIcon(picture("background-disabled-skin"));
  radio.setDefaultSelectedIcon(picture("radio-selected-up-icon"));
  radio.setSelectedDisabledIcon(picture("radio-selected-disabled-icon"));
  const bool embed = embedFonts();
  radio.setDefaultLabelProperties(labelLook(largeDarkTextFormat(), embed));
  radio.setLabelProperties(Slot::Disabled, labelLook(smallUIDisabledTextFormat(), embed));
  radio.setLabelProperties(Slot::SelectedDisabled, labelLook(smallUIDisabledTextFormat(), embed));
  radio.setGap(2);
  radio.setMinTouchWidth(kMinTouch);
  radio.setMinTouchHeight(kMinTouch);
}

void MyTheme::numericStepperInitializer(controls::NumericStepper& stepper) {
  // Both buttons are bare pictures: no background of their own, no "+" / "-" labels.
  stepper.setCustomIncrementButtonStyleName(ALPHA_BUTTON);
  stepper.setCustomDecrementButtonStyleName(ALPHA_BUTTON);
  stepper.setIncrementButtonLabel("");
  stepper.setDecrementButtonLabel("");
  // styleAlpha() sets no default skin, so this picture and the button's style cannot overwrite
  // each other, whichever is applied first.
  stepper.setIncrementButtonProperties([this](Button& b) { b.setDefaultSkin(picture("addIcon")); });
  stepper.setDecrementButtonProperties([this](Button& b) { b.setDefaultSkin(picture("minusIcon")); });
}

void MyTheme::stepperValueLabelInitializer(controls::Label& label) {
  // The value between the stepper's buttons reads like the text of an input.
  TextFormat text;
  // The same font, size and colour as the text in textInputInitializer(); a change to one has to
  // be made in the other for them to go on matching.
  text.font = fontName;
  text.size = 30 * scale_;
  text.color = DISABLED_TEXT_COLOR;
  label.setTextFormat(text);
  label.setEmbedFonts(embedFonts());
}

// Makes a new image on each call, because the indicator shows one symbol per page and each needs
// its own object.
MyTheme::DisplayObjectPtr MyTheme::pageIndicatorNormalSymbolFactory() { return picture("page-indicator-normal-skin"); }

MyTheme::DisplayObjectPtr MyTheme::pageIndicatorSelectedSymbolFactory() {
  return picture("page-indicator-selected-skin");
}

void MyTheme::pageIndicatorInitializer(controls::PageIndicator& indicator) {
  // The lambdas call back into the theme each time a symbol is made, so the indicator depends on
  // the theme for as long as it creates symbols.
  indicator.setNormalSymbolFactory([this] { return pageIndicatorNormalSymbolFactory(); });
  indicator.setSelectedSymbolFactory([this] { return pageIndicatorSelectedSymbolFactory(); });
  indicator.setGap(10);
  indicator.setPadding(6);
  // Half the usual touch size of 88.
  indicator.setMinTouchWidth(44);
  indicator.setMinTouchHeight(44);
}

// Font, size and colour are left as the label has them; only the choice between embedded and
// device fonts is made here.
void MyTheme::labelInitializer(controls::Label& label) { label.setEmbedFonts(embedFonts()); }

}  // namespace app
