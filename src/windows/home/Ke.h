#pragma once
// CKe, the information page behind the home screen's "ksdj" tile: a picture
// page from its skin with a way back, and nothing else.
#include "MyWidget.h"

class CKe : public MyWidget
{
    Q_OBJECT
public:
    explicit CKe(QWidget *parent);
};
