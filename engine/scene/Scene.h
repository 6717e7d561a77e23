#pragma once
#include "engine/nodes/Node.h"

namespace eng {

// The root of one screen; it fills the window.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    void onEnter() override;
    // The name of the first screen layer it holds, for the trace; empty when none.
    std::string screenName() const;
};

}  // namespace eng
