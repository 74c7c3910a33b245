/*
 * Defines the article record, which extends the shorter news title record.
 */
#include "app/model/news/NewsListSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(NewsListSimpleVO)

}  // namespace app
