#pragma once

#include "app/model/news/NewsSimpleVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One news article of the lists, and the article opened in the detail.
class NewsListSimpleVO : public NewsSimpleVO {
 public:
  SORVANI_VO_EXTENDS(NewsListSimpleVO, NewsSimpleVO,
                     (Int, dateline),     // publication time, epoch seconds
                     (Int, viewnum),      // number of reads
                     (Text, thumbpic),    // picture path on the club server, or a full address
                     (Text, content),     // the body, text with picture tags
                     (Text, videourl))    // the video's address; empty or absent for an article
};

}  // namespace app
