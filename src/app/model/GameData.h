#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/utils/BindData.h"
#include "app/utils/ObservableProperties.h"
#include "platform/base/Value.h"

namespace app {

// The value objects the store holds: declared only, so that including the store does not
// compile every value object; a file that looks into one includes its header.
class AccountLogVO;
class AdimgVO;
class AlbumSimpleVO;
class CarInfoVO;
class CarLastOilVO;
class CarServiceVO;
class CarSimpleVO;
class CommunityForumVO;
class CommunityHotthreadVO;
class CommunityThemeDetailVO;
class CommunityThemeThreadVO;
class CommunityThemeVO;
class DistrictVO;
class DriverActivityVO;
class DriverGroupMemberVO;
class DriverGroupVO;
class DriverGroupViewVO;
class FeeListVO;
class FeeSimpleVO;
class FriendMeetIntroVO;
class FriendVO;
class GPSVO;
class GettrydealerVO;
class HistoryorderVO;
class HotCartVO;
class KStaticVO;
class KWikiDocVO;
class KcardApplysVO;
class KwikiCategoryVO;
class KwikiListSimpleVO;
class MallCateVO;
class MallCommodityVO;
class MallProductCommentVO;
class MallProductDetailVO;
class MallProductVO;
class MallShoppingCartVO;
class ModelVO;
class MyBookServiceVO;
class MyCardsVO;
class NewsActivityVO;
class NewsListSimpleVO;
class NewsSimpleVO;
class PartInfoVO;
class PicSimpleVO;
class ReportVO;
class RoleVO;
class ServeDealerSimpleVO;
class ServeStationSimpleVO;
class ServiceStationSimpleVO;
class ShopFlowVO;
class VerificationVO;
class WikiImageListVO;
class WikiImgViewVO;
class WikiListItemVO;

// The one observable data store: the session and the latest result of every server
// action a screen shows. A command assigns a freshly made value object or list to one
// property; its setter announces the change (name, old and new value) when the value
// differs loosely from the old one, and the bindings hand it to the screens. Lists and
// value objects differ when they are not the same instance.
//
// The whole store is saved under the local key "LOGIN" (toValue, through Data::saveGameData,
// which leaves passKey out: the credential store keeps it) and rebuilt from that copy by
// getInstanceByObject, which goes through the setters; a saved key that cannot be restored
// is logged and skipped, and the other keys are still restored.
//
// It is no singleton: Data holds the current one.
class GameData : public BindData {
  SORVANI_STORE(GameData,
                // session and account
                (Text, uid, setUid, ""),
                (Text, passKey, setPassKey, ""),
                (Object<RoleVO>, roleVO, setRoleVO),
                (Int, myaccount, setMyaccount),
                (Object<AccountLogVO>, accountLogVO, setAccountLogVO),
                (ListOf<FriendVO>, friendVector, setFriendVector),
                (Object<GPSVO>, gpsInfo, setGpsInfo),
                // news
                (ListOf<NewsSimpleVO>, newsOfficialVector, setNewsOfficialVector),
                (ListOf<AdimgVO>, homeImgList, setHomeImgList),
                (ListOf<NewsActivityVO>, newsActivityVector, setNewsActivityVector),
                (ListOf<NewsListSimpleVO>, newsVector, setNewsVector),
                (ListOf<NewsSimpleVO>, newsVideoVector, setNewsVideoVector),
                (Object<NewsListSimpleVO>, currentNewsDetail, setCurrentNewsDetail),
                // general lookups
                (Object<KStaticVO>, kStaticVO, setKStaticVO),
                (ListOf<DistrictVO>, districtVector, setDistrictVector),
                (ListOf<DistrictVO>, brandsVector, setBrandsVector),
                (ListOf<DistrictVO>, seriesVector, setSeriesVector),
                (ListOf<ModelVO>, modelsVector, setModelsVector),
                (Object<VerificationVO>, verification, setVerification),
                (ListOf<AdimgVO>, adImgList, setAdImgList),
                (ListOf<ServiceStationSimpleVO>, serviceStationVector, setServiceStationVector),
                (ListOf<GettrydealerVO>, gettrydealerVector, setGettrydealerVector),
                (ListOf<ServeDealerSimpleVO>, serveDealerVector, setServeDealerVector),
                (ListOf<ServeStationSimpleVO>, serveStationVector, setServeStationVector),
                (Array, hotLineImageArr, setHotLineImageArr),
                (Array, illegalCity, setIllegalCity),
                (Array, illegalProvice, setIllegalProvice),
                (Text, applyintro, setApplyintro),
                (Text, applysm, setApplysm),
                // community
                (ListOf<CommunityForumVO>, communityForumVector, setCommunityForumVector),
                (ListOf<CommunityHotthreadVO>, hotthreadDetailVector, setHotthreadDetailVector),
                (ListOf<CommunityThemeThreadVO>, communityThemeThreadVector, setCommunityThemeThreadVector),
                (ListOf<CommunityThemeVO>, communityThemeVector, setCommunityThemeVector),
                (ListOf<CommunityThemeDetailVO>, communityThemeDetailVector, setCommunityThemeDetailVector),
                (ListOf<HotCartVO>, communityHotCateVector, setCommunityHotCateVector),
                (ListOf<DriverGroupVO>, driverGroupVector, setDriverGroupVector),
                (Object<DriverGroupViewVO>, driverGroupView, setDriverGroupView),
                (Object<DriverGroupMemberVO>, driverGroupMemberVO, setDriverGroupMemberVO),
                (Int, nowGroupFid, setNowGroupFid),
                (ListOf<DriverActivityVO>, driverActiveVector, setDriverActiveVector),
                // mall, cart and orders
                (ListOf<MallCommodityVO>, mallCommodityVector, setMallCommodityVector),
                (ListOf<MallCateVO>, mallCateVector, setMallCateVector),
                (ListOf<MallProductVO>, mallProductVector, setMallProductVector),
                (Object<MallProductDetailVO>, mallProductDetailVO, setMallProductDetailVO),
                (ListOf<MallProductCommentVO>, mallProductCommentVector, setMallProductCommentVector),
                (ListOf<MallShoppingCartVO>, mallShoppingCartVector, setMallShoppingCartVector),
                (ListOf<ShopFlowVO>, myFlowVector, setMyFlowVector),
                (ListOf<HistoryorderVO>, historyorderList, setHistoryorderList),
                // my car and cost book
                (ListOf<CarSimpleVO>, carList, setCarList),
                (Object<CarInfoVO>, carInfo, setCarInfo),
                (Object<CarLastOilVO>, carOil, setCarOil),
                (Object<FeeSimpleVO>, carFee, setCarFee),
                (Object<ReportVO>, carReport, setCarReport),
                (ListOf<FeeListVO>, carFeeList, setCarFeeList),
                (ListOf<CarServiceVO>, carServiceVector, setCarServiceVector),
                // car services and encyclopedia
                (ListOf<MyBookServiceVO>, maintainAppointmentVector, setMaintainAppointmentVector),
                (ListOf<PartInfoVO>, partSearchVector, setPartSearchVector),
                (ListOf<KwikiCategoryVO>, kwikiCategoryVector, setKwikiCategoryVector),
                (ListOf<KwikiListSimpleVO>, kwikiCategoryListVector, setKwikiCategoryListVector),
                (Object<KWikiDocVO>, kWikiDocVO, setKWikiDocVO),
                (ListOf<WikiListItemVO>, wikiIndexList, setWikiIndexList),
                (ListOf<WikiImageListVO>, wikiImageList, setWikiImageList),
                (Object<WikiImgViewVO>, wikiImgView, setWikiImgView),
                // photo albums
                (ListOf<AlbumSimpleVO>, albumVector, setAlbumVector),
                (ListOf<PicSimpleVO>, albumPicVector, setAlbumPicVector),
                // membership card and referral campaign
                (Text, kCardIntro, setKCardIntro),
                (Number, nowTime, setNowTime),
                (Int, creditKcardCoin, setCreditKcardCoin),
                (ListOf<MyCardsVO>, mykcardVector, setMykcardVector),
                (ListOf<KcardApplysVO>, mykcardApplysVector, setMykcardApplysVector),
                (Object<FriendMeetIntroVO>, friendMeetIntroVector, setFriendMeetIntroVector))

 public:
  // Whether the shown member page is the member's own. A plain field: saved and
  // restored, but its changes are not announced.
  bool isSelf = true;
  // For each property a reply filled, the request it answers (RequestOptions::answerKey),
  // so that a stored value is shown again only for that same request. A plain field,
  // saved and restored with the rest; Data reads and writes it.
  Value answers = Value::object();

  // A new store filled from a saved copy (toValue's form); absent or no keyed object
  // gives an empty store.
  static std::shared_ptr<GameData> getInstanceByObject(const Value& saved);

  // The table entries that are no observable properties (isSelf).
  static std::vector<vo::Field<GameData>> extraFields();

  std::string className() const override { return "GameData"; }
};

}  // namespace app
