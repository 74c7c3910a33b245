#pragma once

#include <memory>
#include <string>
#include <vector>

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
#include "app/utils/BindData.h"
#include "app/utils/ObservableProperties.h"
#include "platform/base/Value.h"

namespace app {

// The one observable data store: the session and the latest result of every server
// action a screen shows. A command assigns a freshly made value object or list to one
// property; its setter announces the change (name, old and new value) when the value
// differs loosely from the old one, and the bindings hand it to the screens. Lists and
// value objects differ when they are not the same instance.
//
// The whole store is saved under the local key "LOGIN" (toValue) and rebuilt from that
// copy by getInstanceByObject, which goes through the setters; a saved key that cannot
// be restored is logged and skipped, and the other keys are still restored.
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
