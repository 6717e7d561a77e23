#pragma once
#include "engine/base/Geometry.h"

namespace eng {

// One finger on the screen. Locations are in design points; the view location is in
// screen pixels with the origin top left, as the platform reports it.
class Touch {
public:
    Touch(int id, const Vec2& location, const Vec2& locationInView)
        : _id(id), _location(location), _previous(location), _locationInView(locationInView) {}

    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getLocationInView() const { return _locationInView; }
    void moveTo(const Vec2& location, const Vec2& locationInView) {
        _previous = _location;
        _location = location;
        _locationInView = locationInView;
    }

private:
    int _id;
    Vec2 _location, _previous, _locationInView;
};

}  // namespace eng
