#pragma once

#include "app/model/general/GeneralTypeSimpleVO.h"
#include "app/model/general/PrivacySimpleVO.h"
#include "app/model/general/SmileSimpleVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// The static option tables of the forms and the emoticon table, in the server's order.
class KStaticVO : public ValueObject {
 public:
  SORVANI_VO(KStaticVO,
             (Text, pdloldchannel),
             (Text, pdlhotline),                       // the referral campaign's hotline text
             (ListOf<PrivacySimpleVO>, friend_),       // "friend": album privacy choices
             (ListOf<GeneralTypeSimpleVO>, refitarr),  // modification items
             (ListOf<GeneralTypeSimpleVO>, oilarr),    // fuel types
             (ListOf<GeneralTypeSimpleVO>, envarr),    // driving environments
             (ListOf<GeneralTypeSimpleVO>, airconditionarr),
             (ListOf<GeneralTypeSimpleVO>, privacyarr),
             (ListOf<GeneralTypeSimpleVO>, summaryarr),
             (ListOf<GeneralTypeSimpleVO>, buyfeetypearr),      // purchase types
             (ListOf<GeneralTypeSimpleVO>, rulenamearr),        // statutory fees
             (ListOf<GeneralTypeSimpleVO>, rulefeetypearr),     // ways of paying
             (ListOf<GeneralTypeSimpleVO>, throughfeetypearr),  // kinds of toll
             (ListOf<GeneralTypeSimpleVO>, companynamearr),     // insurance companies
             (ListOf<GeneralTypeSimpleVO>, insurancearr),       // insurance items
             (ListOf<GeneralTypeSimpleVO>, decorationarr),      // decoration items
             (ListOf<GeneralTypeSimpleVO>, repairarr),
             (ListOf<GeneralTypeSimpleVO>, maintianarr),        // repair and maintenance items
             (ListOf<GeneralTypeSimpleVO>, datezonearr),        // date ranges
             (ListOf<SmileSimpleVO>, smiley))                   // emoticon codes
};

}  // namespace app
