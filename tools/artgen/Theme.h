// The one palette and the few metrics every picture of the program is drawn
// with, so that backgrounds, plates and icons of all windows match.
#pragma once

#include <QColor>
#include <QFont>

namespace art::theme {

// Window backgrounds: deep navy, lighter towards the bottom.
inline const QColor bgTop{0x09, 0x12, 0x22};
inline const QColor bgBottom{0x10, 0x1f, 0x37};
inline const QColor bar{0x0d, 0x19, 0x2d};
inline const QColor panel{0x13, 0x23, 0x3b};
inline const QColor panelBorder{0x22, 0x3a, 0x5c};
inline const QColor well{0x0a, 0x15, 0x27};

// Plates (button faces) in their states.
inline const QColor plateTop{0x22, 0x3a, 0x5e};
inline const QColor plateBottom{0x16, 0x29, 0x45};
inline const QColor plateBorder{0x33, 0x58, 0x85};
inline const QColor pressedTop{0x0f, 0x7f, 0x8d};
inline const QColor pressedBottom{0x0a, 0x5b, 0x68};
inline const QColor pressedBorder{0x3c, 0xd6, 0xe4};
inline const QColor selectedTop{0x12, 0x8f, 0x9d};
inline const QColor selectedBottom{0x0c, 0x6a, 0x77};
inline const QColor brightTop{0x7a, 0xe8, 0xf1};
inline const QColor brightBottom{0x35, 0xc6, 0xd6};
inline const QColor disabledTop{0x18, 0x21, 0x2f};
inline const QColor disabledBottom{0x13, 0x1a, 0x26};
inline const QColor disabledBorder{0x27, 0x33, 0x45};

// Accents and signal colours.
inline const QColor accent{0x25, 0xc6, 0xd8};
inline const QColor accentDeep{0x0f, 0x8a, 0x99};
inline const QColor good{0x3a, 0xd0, 0x80};
inline const QColor warn{0xf2, 0xa9, 0x3b};
inline const QColor danger{0xe5, 0x48, 0x4d};
inline const QColor dangerDeep{0x8c, 0x22, 0x2a};

// Icons and text drawn into pictures.
inline const QColor ink{0xee, 0xf4, 0xfa};
inline const QColor inkSoft{0x9d, 0xb4, 0xcc};
inline const QColor inkDisabled{0x44, 0x51, 0x64};
inline const QColor inkDark{0x07, 0x1a, 0x24};

// Category hues behind the icons of the home screen tiles.
inline const QColor hueLight{0xf5, 0xb9, 0x42};
inline const QColor hueCurtain{0xa0, 0x8c, 0xf5};
inline const QColor hueAppliance{0x4c, 0xd3, 0x8e};
inline const QColor hueScene{0xf0, 0x6e, 0xb4};
inline const QColor hueMusic{0x5b, 0x9d, 0xff};
inline const QColor hueCamera{0x3f, 0xc8, 0xe6};
inline const QColor hueSecurity{0x3a, 0xd0, 0x80};
inline const QColor hueAlarm{0xf2, 0x6b, 0x5b};
inline const QColor hueTime{0xf2, 0xa9, 0x3b};
inline const QColor hueSystem{0x9d, 0xb4, 0xcc};

// Text drawn into pictures (digits, remote key captions, the word mark).
inline QFont pictureFont(qreal pixelSize, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace art::theme
