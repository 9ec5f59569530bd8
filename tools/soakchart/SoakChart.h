#pragma once
// Four panels stacked (resident memory, CPU, descriptors, threads), one line
// per program, time in minutes along the bottom of each.
#include "SoakSamples.h"

#include <QImage>

QImage drawSoakChart(const SoakSeries &series, const QString &title, QSize size = QSize(1200, 1400));
