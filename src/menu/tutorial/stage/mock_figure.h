#pragma once

#include "core/engine_names.h"

#include <string>
#include <vector>

namespace corvane {

class CitizenNavigation;
class Figure;

/// An actor of the tutorial. It walks its route as soon as it is made, and then holds its pose.
class MockFigure : public Node {
public:
    struct Template {
        void Properties(Archive& archive);

        std::string drawing;
        /// World units a second.
        float speed = 0;
        /// It appears at the first point.
        std::vector<Vec2> route;
        std::string pose = "idle";
    };

    /// The template must outlive the figure.
    explicit MockFigure(const Template& part);

    void WalkTo(Vec2 point, std::string_view poseThere);
    /// Falls, fades and is gone.
    void Die();

private:
    Routine Walk(std::vector<Vec2> points, Action onArrival);

    const Template& part;
    CitizenNavigation& navigation;
    Figure& figure;
};

} // namespace corvane
