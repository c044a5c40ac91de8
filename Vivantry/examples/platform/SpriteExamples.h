#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/platform/SpriteScene.h"

#include <QColor>
#include <QString>

#include <array>
#include <memory>

namespace vivantry {

// Twenty squares in an edge loop: flying about without friction, damping or gravity while `moving`,
// falling to the bottom after a click, flying again after the next.
class BouncingSquares : public sui::platform::SpriteScene {
public:
    const std::array<QColor, 7> colors;
    bool moving = true;

    BouncingSquares();
    void addSquares();
    void updateVelocities();
    void didMove() override;
    void mouseDown(QPointF) override;
};

// The scene as the examples set it up: 300 x 300 points, stretched to the view, with its squares.
std::shared_ptr<BouncingSquares> makeBouncingSquares(bool clearBackground);

struct EV_11_0_SpriteView1 {
    std::shared_ptr<BouncingSquares> scene = makeBouncingSquares(false);
    sui::View body() const;
};

struct SpriteBackgroundView {
    sui::Environment<sui::ColorScheme> scheme{sui::env::colorScheme};
    std::array<QColor, 2> dark{QColor::fromRgbF(0.2f, 0.2f, 0.2f), QColor::fromRgbF(0.05f, 0.05f, 0.05f)};
    std::array<QColor, 2> light{QColor::fromRgbF(0.95f, 0.95f, 0.95f), QColor::fromRgbF(0.7f, 0.7f, 0.7f)};
    sui::View body() const;
};

struct EV_11_0_SpriteView3 {
    using MyBackgroundView = SpriteBackgroundView;
    sui::State<QString> tInterval{QString()};
    std::shared_ptr<BouncingSquares> scene = makeBouncingSquares(true);
    sui::View body() const;
};

struct EV_12_0_SpriteView2 {
    using MyBackgroundView = SpriteBackgroundView;
    sui::State<QString> tInterval{QString()};
    std::shared_ptr<BouncingSquares> scene = makeBouncingSquares(true);
    sui::View body() const;
};

} // namespace vivantry
