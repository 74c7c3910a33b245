#include "app/model/my/AlbumSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(AlbumSimpleVO)

}  // namespace app
