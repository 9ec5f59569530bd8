#pragma once
// Which pictures the arm and disarm buttons of one zone group show for the
// group's arming state, as the server reports it (0 to 4): the button of the
// state the group is in lights up (1 and 3 steady, 2 and 4 in their second
// colour); the other one stays plain.
#include <QString>

#include <optional>

class MyPushButton;

namespace home::ui {

struct ButtonPictures
{
    QString normal;  // picture 0
    QString pressed; // picture 1
};

struct ArmPictures
{
    ButtonPictures arm;
    ButtonPictures disarm;
};

// Picture file names under "./image/"; nothing for a state outside 0 to 4.
std::optional<ArmPictures> armPicturesFor(int state);

// Gives a group's arm and disarm buttons the pictures of `state`; false (the
// buttons left as they are) for a state outside 0 to 4.
bool showArmPictures(MyPushButton *arm, MyPushButton *disarm, int state);

} // namespace home::ui
