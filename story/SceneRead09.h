#pragma once
// Page 9, the last: the monkey lies on the ground in pain after his fall, and the turtle
// and his friends walk away and leave him; that is the punishment for his mischief. On
// the page: the ordinary turtle ("KuraBiasa"), the sporty turtle in a cap ("KuraSporty")
// and the girl turtle ("KuraGirly"), a rabbit and a squirrel, the monkey with his spirit
// and foam at his mouth, banana leaves.
#include "story/StoryPage.h"

class SceneRead09 : public StoryPage {
public:
    static eng::Scene* scene();
    SceneRead09();

    // Picture parts, in the order they are added (back to front).
    eng::Sprite* background = nullptr;
    eng::Sprite* kelinci = nullptr;
    eng::Sprite* tupai = nullptr;
    eng::Sprite* kuraGirlyBadan = nullptr;
    eng::Sprite* kuraGirlyKepala = nullptr;
    eng::Sprite* kuraSportyBadan = nullptr;  // the same picture as the girl turtle's body
    eng::Sprite* kuraSportyKepala = nullptr;
    eng::Sprite* kuraBiasaBadan = nullptr;
    eng::Sprite* kuraBiasaKepala = nullptr;  // a frame sheet: looking ahead, looking round
    eng::Sprite* pisangDaun = nullptr;
    eng::Sprite* monyetEkor = nullptr;
    eng::Sprite* monyetRoh = nullptr;  // seen only while the monkey's animation runs
    eng::Sprite* monyetBadan = nullptr;
    eng::Sprite* monyetBusaMulut = nullptr;
    eng::Sprite* monyetMataKanan = nullptr;
    eng::Sprite* monyetMataKiri = nullptr;
    eng::Sprite* foreground = nullptr;

    // Each target is on its own: any number of them may move at once.
    bool readyMonyet = true;
    bool readyKuraKura = true;
    bool readyKuraTopi = true;
    bool readyKuraCewek = true;
    bool readyKelinci = true;
    bool readyTupai = true;
    bool readyPisang = true;

private:
    void buildPicture() override;
    void playChainHead() override;
    void playOpeningExtras() override;

    void playAnimMonyet();
    void playAnimKuraKura();
    void playAnimKuraTopi();
    void playAnimKuraCewek();
    void playAnimKelinci();
    void playAnimTupai();
    void playAnimPisang();

    void bMonyetFinish();
    void bKuraKuraFinish();
    void bKuraTopiFinish();
    void bKuraCewekFinish();
    void bKelinciFinish();
    void bTupaiFinish();
    void bPisangFinish();

    void sMonyet1();
    void sMonyet2();
    void sKura1_1();
    void sKura1();
    void sKura2();
    void sKura3();
    void sJalan1();
    void sJalan2();
    void sJalan3();
    void sKelinci();
    void sTupai();
    void sDaun();
};
