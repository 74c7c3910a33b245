#pragma once

#include <QImage>
#include <QString>

namespace assetbuilder {

// The club app's start-up picture: a calm dark-blue night with a car's profile,
// the club's name and its Chinese line in the app font, and the maker's mark.
// Drawn for 640 x 1136 and laid out in proportion for other sizes.
QImage drawStartupPicture(int width, int height, const QString& fontFamily);

}  // namespace assetbuilder
