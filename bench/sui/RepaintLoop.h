#pragma once

// Drawing a laid-out graph once per benchmark iteration, at twice its size as on a high-density screen.
#include "Sui/graph/ViewGraph.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

inline void repaintEachIteration(benchmark::State &state, sui::ViewGraph &graph, sui::Size size)
{
    QImage image((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        graph.render().paint(painter);
    }
}
