/*
 * Turns a zone group's arming state into a pair of pictures for each of its two buttons and puts
 * them on. showArmPictures() asks armPicturesFor() first and touches the buttons only when it gets
 * an answer, so a failed lookup never leaves one button changed and the other not.
 */
#include "ArmPictures.h"

#include "MyPushButton.h"
#include "Pictures.h"

namespace home::ui {

namespace {

const ButtonPictures kPlain{QStringLiteral("door3.png"), QStringLiteral("door32.png")};
const ButtonPictures kFirstColour{QStringLiteral("door1.png"), QStringLiteral("door12.png")};
const ButtonPictures kSecondColour{QStringLiteral("door2.png"), QStringLiteral("door22.png")};

} // namespace

std::optional<ArmPictures> armPicturesFor(int state)
{
    switch (state) {
    case 0:
        return ArmPictures{kPlain, kPlain};
    case 1:
        return ArmPictures{kFirstColour, kPlain};
    case 2:
        return ArmPictures{kSecondColour, kPlain};
    // For state 3 arm stays plain while disarm shows "door1.png", and "door12.png" when pressed.
    case 3:
        return ArmPictures{kPlain, kFirstColour};
    case 4:
        return ArmPictures{kPlain, kSecondColour};
    default:
        return std::nullopt;
    }
}

namespace {

void setPictures(MyPushButton *button, const ButtonPictures &pictures)
{
    button->SetImage(MyPushButton::NormalPicture, picture(pictures.normal));
    button->SetImage(MyPushButton::PressedPicture, picture(pictures.pressed));
}

} // namespace

bool showArmPictures(MyPushButton *arm, MyPushButton *disarm, int state)
{
    const std::optional<ArmPictures> pictures = armPicturesFor(state);
    // Must come before the first setPictures(), since pictures is empty here.
    if (!pictures)
        return false;
    setPictures(arm, pictures->arm);
    setPictures(disarm, pictures->disarm);
    return true;
}

} // namespace home::ui
