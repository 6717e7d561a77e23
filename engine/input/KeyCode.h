#pragma once

namespace eng {

enum class KeyCode : int {
    NONE = 0,
    BACK = 6,  // Android back; Escape and Backspace on a desktop keyboard
    MENU = 15,
    ENTER = 35,
    SPACE = 59,
};

}  // namespace eng
