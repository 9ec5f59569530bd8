/*
 * Shows a skin's picture page, which the "reback" command closes.
 */
#include "Ke.h"

CKe::CKe(QWidget *parent)
    : MyWidget(parent, QStringLiteral("ke"))
{
    LoadSkin(QStringLiteral("./skin/ksdj.xml"));
    commands().on("reback", [this] { close(); });
}
