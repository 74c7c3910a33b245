/*
 * Draws one comment row in two stages: initialize builds the children at fixed places, then
 * commitData fills them from the row's record, or with empty values when there is none. The
 * picture takes a path of its own: loadPicture puts up a placeholder at once and swaps in the
 * texture when the loader delivers it. shownAddress_ remembers which picture was asked for last,
 * and loads_ silences the replies to earlier requests.
 */
#include "app/module/interactive/ProductDiscussListItemRenderer.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/interactive/MallProductCommentVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Label.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Image.h"
#include "platform/display/RepeatedImageStrip.h"
#include "platform/display/Texture.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr double kLeft = 20;
constexpr double kTextLeft = 110;
constexpr double kRankTop = 10;
constexpr double kStarsLeft = 190;
constexpr double kContentTop = 42;
constexpr double kContentHeight = 78;
constexpr double kNameTop = 120;
constexpr const char* kNameGrey = "#666666";

display::TextFormat formatNamed(std::string_view name) {
  auto format = FontManager::getInstance().getTextFormatByName(name);
  // A name with no format gives a default one, so a label can be built in either case.
  return format ? *format : display::TextFormat{};
}

std::shared_ptr<controls::Label> makeLabel(std::string_view format, bool html) {
  auto label = std::make_shared<controls::Label>();
  label->setTextFormat(formatNamed(format));
  label->setIsHTML(html);
  label->setTouchable(false);
  return label;
}

}  // namespace

ProductDiscussListItemRenderer::ProductDiscussListItemRenderer()
    : rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

ProductDiscussListItemRenderer::~ProductDiscussListItemRenderer() = default;

// The label reads this line as HTML, so the name is escaped: a "<" or "&" in it shows as typed and
// cannot open a tag or an entity.
std::string ProductDiscussListItemRenderer::nameLine(const std::string& name, double addTimeSeconds) {
  // Appended piece by piece: GCC 12 warns falsely about a chain of + on a temporary string.
  std::string line = " <b><font color=\"";
  line += kNameGrey;
  line += "\">";
  line += display::HtmlText::escape(name);
  line += "</font></b>  ";
  // The time comes in seconds and is passed on in milliseconds: 60 becomes 60000.
  line += MyDateFormat::getDateStringByDate3(addTimeSeconds * 1000);
  return line;
}

std::shared_ptr<MallProductCommentVO> ProductDiscussListItemRenderer::comment() const {
  return data().as<MallProductCommentVO>();
}

void ProductDiscussListItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  auto& assets = AssetsManager::getInstance();
  picture_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "grussbg"));
  picture_->setWidth(kPictureSize);
  picture_->setHeight(kPictureSize);
  picture_->setPosition(kLeft, kRankTop);
  picture_->setTouchable(false);
  addChild(picture_);

  rankLabel_ = makeLabel(FontManager::GRAY_TEXTFORMAT, false);
  rankLabel_->setText("评分:");
  rankLabel_->setPosition(kTextLeft, kRankTop);
  addChild(rankLabel_);
  stars_ = std::make_shared<display::RepeatedImageStrip>(assets.getTexture("mainIcon", "starIcon"),
                                                        display::Direction::Horizontal, 0, kStarStep);
  stars_->setHeight(kStarStep);
  // Six lower than the rating label's top, at y 16.
  stars_->setPosition(kStarsLeft, kRankTop + 6);
  stars_->setTouchable(false);
  addChild(stars_);

  contentLabel_ = makeLabel(FontManager::GRAY_TEXTFORMAT, true);
  contentLabel_->setWordWrap(true);
  contentLabel_->setPosition(kTextLeft, kContentTop);
  // Leaves kTextLeft free at the left and kLeft at the right: a row 640 wide gives 510. commitData
  // reads this width back when it fits the text.
  contentLabel_->setWidth(rowWidth_ - kTextLeft - kLeft);
  addChild(contentLabel_);

  nameLabel_ = makeLabel(FontManager::GRAY_TEXTFORMAT2, true);
  nameLabel_->setPosition(kTextLeft, kNameTop);
  nameLabel_->setWidth(rowWidth_ - kTextLeft - kLeft);
  addChild(nameLabel_);
}

void ProductDiscussListItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  // Before initialize has run there are no children to fill; the picture, the first one made,
  // stands for them all.
  if (!picture_) return;
  const auto vo = comment();
  // Held to 0..5, since the strip's length follows from it: 4 stars make 96, a rating of 9 gives 5
  // stars or 120, and a negative one gives none.
  const int stars = vo ? std::clamp(int(vo->comment_rank), 0, kMaxStars) : 0;
  stars_->setLength(kStarStep * stars);
  stars_->setVisible(stars > 0);
  // Members' words are shown as they wrote them, cut with "..." where they outgrow the row.
  const std::string content = vo ? vo->content.value_or(std::string()) : std::string();
  // The label is HTML, so prefix and comment are escaped together before fitting. Without a record
  // or a comment the prefix stands alone.
  showSafeSubject(*contentLabel_, display::HtmlText::escape("心得:" + content), contentLabel_->width(),
                  kContentHeight);
  nameLabel_->setText(vo ? nameLine(vo->user_name.value_or(std::string()), vo->add_time) : std::string());
  loadPicture(vo ? vo->userimg.value_or(std::string()) : std::string());
}

void ProductDiscussListItemRenderer::loadPicture(const std::string& address) {
  // Filling the row again with the same address keeps the picture, or the load still under way,
  // and avoids a flash of the placeholder. An empty address goes on, so that the placeholder
  // replaces an earlier picture.
  if (address == shownAddress_ && !address.empty()) return;
  shownAddress_ = address;
  // Must come before the new guard is made: a late texture for the previous address would
  // otherwise overwrite this row's picture.
  loads_.end();
  picture_->setTexture(AssetsManager::getInstance().getTexture("uiImg", "grussbg"));
  if (address.empty()) return;
  ResoucesManager::getInstance().setData(platform::base::guard(loads_,
                                                               [this](const std::shared_ptr<display::Texture>& t) {
                                                                 // A load that gives no texture leaves the
                                                                 // placeholder in place.
                                                                 if (t) picture_->setTexture(t);
                                                               }),
                                         address);
}

}  // namespace app
