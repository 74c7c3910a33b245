#pragma once

#include <QColor>

// The club app's colours, shared by every packaged picture so that the skins,
// icons and guide pages read as one product.
namespace assetbuilder::palette {

inline const QColor kBlue(0x00, 0x66, 0xAF);        // headers, selection, links
inline const QColor kBlueLight(0x2A, 0x86, 0xCC);   // top of the blue gradients
inline const QColor kBlueDark(0x00, 0x4E, 0x88);    // bottom of the blue gradients, pressed
inline const QColor kBluePale(0xE7, 0xF1, 0xFA);    // selected rows and tabs
inline const QColor kWhite(0xFF, 0xFF, 0xFF);
inline const QColor kPage(0xF6, 0xF7, 0xF9);        // the page behind the white cards
inline const QColor kGreyText(0x94, 0x94, 0x94);    // secondary text
inline const QColor kDarkText(0x66, 0x66, 0x66);
inline const QColor kBlackText(0x22, 0x22, 0x22);
inline const QColor kLine(0xE3, 0xE5, 0xE8);        // rules between rows
inline const QColor kBorder(0xD2, 0xD5, 0xDA);      // card and input borders
inline const QColor kPlaceholder(0xEC, 0xEE, 0xF1); // picture placeholders
inline const QColor kRed(0xCA, 0x06, 0x06);         // prices and the main action
inline const QColor kRedLight(0xE2, 0x2B, 0x2B);
inline const QColor kOrange(0xF3, 0x8E, 0x0B);
inline const QColor kOrangeLight(0xFA, 0xAB, 0x3A);
inline const QColor kGreen(0x3C, 0xA5, 0x3A);
inline const QColor kGold(0xF2, 0xB1, 0x1C);

// The tile colours of the feature and entry icons, in a fixed order.
inline const QColor kTeal(0x13, 0xA8, 0x9E);
inline const QColor kSky(0x2D, 0x9C, 0xDB);
inline const QColor kPurple(0x7E, 0x5B, 0xC2);
inline const QColor kPink(0xE8, 0x5D, 0x8A);
inline const QColor kCoral(0xEE, 0x6A, 0x4B);
inline const QColor kLeaf(0x6D, 0xB8, 0x3C);
inline const QColor kSlate(0x58, 0x6E, 0x87);

}  // namespace assetbuilder::palette
