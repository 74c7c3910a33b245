/*
 * Supplies the out-of-line parts of the store: the definitions for its property table, the rebuild
 * from a saved copy, and hand-written field entries for isSelf and answers, which stand outside
 * that table. Each entry bundles a name with functions that assign, set, read and save one member,
 * so code that walks the fields can treat these two like the rest. The many value object headers
 * are here because the store's own header only declares those types.
 */
#include "app/model/GameData.h"

#include "app/model/AdimgVO.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/model/CommunityThemeDetailVO.h"
#include "app/model/GPSVO.h"
#include "app/model/HistoryorderVO.h"
#include "app/model/MallProductVO.h"
#include "app/model/PartInfoVO.h"
#include "app/model/RoleVO.h"
#include "app/model/ShopFlowVO.h"
#include "app/model/app/CarInfoVO.h"
#include "app/model/app/CarLastOilVO.h"
#include "app/model/app/CarServiceVO.h"
#include "app/model/app/FeeListVO.h"
#include "app/model/app/FeeSimpleVO.h"
#include "app/model/app/FriendMeetIntroVO.h"
#include "app/model/app/KWikiDocVO.h"
#include "app/model/app/KcardApplysVO.h"
#include "app/model/app/KwikiCategoryVO.h"
#include "app/model/app/KwikiListSimpleVO.h"
#include "app/model/app/MyBookServiceVO.h"
#include "app/model/app/MyCardsVO.h"
#include "app/model/app/ReportVO.h"
#include "app/model/app/ServeDealerSimpleVO.h"
#include "app/model/app/ServeStationSimpleVO.h"
#include "app/model/app/WikiImageListVO.h"
#include "app/model/app/WikiImgViewVO.h"
#include "app/model/app/WikiListItemVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/GettrydealerVO.h"
#include "app/model/general/KStaticVO.h"
#include "app/model/general/ModelVO.h"
#include "app/model/general/ServiceStationSimpleVO.h"
#include "app/model/general/VerificationVO.h"
#include "app/model/interactive/CommunityForumVO.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/model/interactive/CommunityThemeVO.h"
#include "app/model/interactive/DriverActivityVO.h"
#include "app/model/interactive/DriverGroupMemberVO.h"
#include "app/model/interactive/DriverGroupVO.h"
#include "app/model/interactive/DriverGroupViewVO.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/model/interactive/MallCateVO.h"
#include "app/model/interactive/MallCommodityVO.h"
#include "app/model/interactive/MallProductCommentVO.h"
#include "app/model/interactive/MallProductDetailVO.h"
#include "app/model/interactive/MallShoppingCartVO.h"
#include "app/model/my/AccountLogVO.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/model/my/FriendVO.h"
#include "app/model/my/PicSimpleVO.h"
#include "app/model/news/NewsActivityVO.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/model/news/NewsSimpleVO.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

// The headers above give this expansion the full types behind the property table, so a property of
// a new value object type needs its include here too.
SORVANI_STORE_DEFINE(GameData)

std::shared_ptr<GameData> GameData::getInstanceByObject(const Value& saved) {
  // The copy goes to the generic translator unchecked, with GameData as the type to make, so an
  // absent or malformed copy is the translator's to handle.
  return MyObjectTranslator::objectToInstance<GameData>(saved);
}

// A member that is no observable property needs an entry here to be saved and restored; a plain
// field added to the class alone would be left out.
std::vector<vo::Field<GameData>> GameData::extraFields() {
  using K = vo::kinds::Bool;
  using A = vo::kinds::Any;
  // The functions capture nothing and work on the store passed in, so the entries are not tied to
  // one instance. They write the member directly and not through an announcing setter, which is
  // why no binding hears of a change.
  return {vo::Field<GameData>{
              "isSelf",
              [](GameData& o, const Value& v, bool exactKey, std::string_view) { return K::assign(o.isSelf, v, exactKey); },
              [](GameData& o, const Value& v, std::string_view) { return K::set(o.isSelf, v); },
              [](GameData& o, const Value& v, std::string_view) { return K::set(o.isSelf, v); },
              [](const GameData& o) { return K::get(o.isSelf); },
              [](const GameData& o, Value& record, std::string_view n) { K::save(o.isSelf, record, n); }},
          // Only a keyed object is taken back, and only a non-empty one is saved, so the
          // saved form of a store no reply has filled stays as it was.
          vo::Field<GameData>{
              "answers",
              [](GameData& o, const Value& v, bool, std::string_view) -> const char* {
                // The clone keeps the store's answers apart from the value passed in, so later
                // writes to one do not show in the other. A value that is no object leaves the
                // present answers in place and gives the same nullptr result.
                if (v.isObject()) o.answers = v.clone();
                return nullptr;
              },
              [](GameData& o, const Value& v, std::string_view) { return A::set(o.answers, v); },
              [](GameData& o, const Value& v, std::string_view) { return A::set(o.answers, v); },
              [](const GameData& o) { return A::get(o.answers); },
              [](const GameData& o, Value& record, std::string_view n) {
                // A new store already starts with an empty object, so leaving out the key loses
                // nothing; from the first recorded answer on, the key is written.
                if (o.answers.length() > 0) A::save(o.answers, record, n);
              }}};
}

}  // namespace app
