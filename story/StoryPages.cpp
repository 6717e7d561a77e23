#include "story/StoryPages.h"

#include "shell/SceneMenu.h"
#include "story/SceneRead01.h"

namespace StoryPages {

eng::Scene* scene(int index) {
    switch (index) {
        case 0: return SceneRead01::scene();
        // Pages 2 to 9 are still to come: the menu stands in for them.
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: return SceneMenu::scene();
        default: return nullptr;
    }
}

}  // namespace StoryPages
