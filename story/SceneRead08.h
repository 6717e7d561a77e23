#pragma once
// Page 8: the turtle has understood that the monkey tricked him, and with two friends he
// pushes the banana tree the monkey sits in until it leans and falls. The ordinary turtle
// ("KuraBiasa"), the girl turtle ("KuraGirly") and the sporty turtle ("KuraSporty") push;
// the monkey sits in the tree, a bunch of bananas hangs from it.
#include "story/StoryPage.h"

class SceneRead08 : public StoryPage {
public:
    static eng::Scene* scene();
    SceneRead08();

    // Picture parts, in the order they are added (back to front).
    eng::Sprite* background = nullptr;
    eng::Sprite* kuraGirlyTanganKiri = nullptr;
    eng::Sprite* pisangPohon = nullptr;
    eng::Sprite* gundukanPisang = nullptr;
    eng::Sprite* kuraGirlyBadan = nullptr;
    eng::Sprite* kuraGirlyKepala = nullptr;
    eng::Sprite* kuraGirlyTanganKanan = nullptr;
    eng::Sprite* kuraBiasaKepala = nullptr;
    eng::Sprite* kuraBiasaBadan = nullptr;
    eng::Sprite* kuraBiasaKaki = nullptr;
    eng::Sprite* kuraBiasaTangan = nullptr;
    eng::Sprite* kuraBiasaUratNadi = nullptr;
    eng::Sprite* kuraBiasaUratNadi2 = nullptr;
    eng::Sprite* kuraSportyKepala = nullptr;
    eng::Sprite* kuraSportyBadan = nullptr;
    eng::Sprite* kuraSportyTangan = nullptr;
    eng::Sprite* monyetEkor = nullptr;
    eng::Sprite* monyetBadan = nullptr;
    eng::Sprite* monyetMataKanan = nullptr;
    eng::Sprite* monyetMataKiri = nullptr;
    eng::Sprite* pisangGundalGandul = nullptr;
    eng::Sprite* foreground = nullptr;

    // The targets hold each other up: while the turtles push nothing answers; while the
    // monkey or the bananas move the turtles do not, but those two may move together.
    bool readyKuraKura = true;
    bool readyMonyet = true;
    bool readyPisang = true;

private:
    // From the push's start to its own finish: a finish of the monkey or the bananas that
    // comes meanwhile frees nothing.
    bool kuraKuraPushing = false;

    void buildPicture() override;
    void playChainHead() override;

    void playAnimKuraKura();
    void playAnimMonyet();
    void playAnimPisang();

    void bKuraKuraFinish();
    void bMonyetFinish();
    void bPisangFinish();

    void sKura1();
    void sKura2();
    void sKura3();
    void sMonyet();
    void sMata();
    void sPisangPohon();
    void sPisangBuah();
};
