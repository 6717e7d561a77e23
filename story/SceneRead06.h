#pragma once
// Page 6: the monkey envies the turtle's success; a mischievous plan comes to him when he
// sees the turtle musing under the banana tree, and he offers to help pick the bananas,
// which the three turtles gladly accept. A mole peeps out of the leaves, a frog sits in
// the reeds and a crab behind a mushroom.
#include "story/StoryPage.h"

class SceneRead06 : public StoryPage {
public:
    static eng::Scene* scene();
    SceneRead06();

    // Picture parts, in the order they are added (back to front).
    eng::Sprite* background = nullptr;
    eng::Sprite* tikusTanah = nullptr;
    eng::Sprite* daunSembunyiTikusTanah = nullptr;
    eng::Sprite* kodok = nullptr;
    eng::Sprite* ilalangSembunyiKodok = nullptr;
    eng::Sprite* kepiting = nullptr;
    eng::Sprite* jamurSembunyiKepiting = nullptr;
    eng::Sprite* kuraBiasaBadan = nullptr;
    eng::Sprite* kuraBiasaKepala = nullptr;
    eng::Sprite* kuraGirlyBadan = nullptr;
    eng::Sprite* kuraGirlyKepala = nullptr;
    eng::Sprite* kuraGirlyBros = nullptr;
    eng::Sprite* kuraSporty = nullptr;
    eng::Sprite* monyetEkor = nullptr;
    eng::Sprite* monyetTelingaKanan = nullptr;
    eng::Sprite* monyetTelingaKiri = nullptr;
    eng::Sprite* monyetKepala = nullptr;
    eng::Sprite* monyetTangan = nullptr;
    eng::Sprite* monyetBadan = nullptr;
    eng::Sprite* foreground = nullptr;

    // A target takes a tap only while its flag is set: from its animation's start to its
    // finish it is busy.
    bool readyMonyet = true;
    bool readyKuraKura = true;
    bool readyKuraTopi = true;
    bool readyKuraCewek = true;
    bool readyTikusTanah = true;
    bool readyKepiting = true;
    bool readyKatak = true;

private:
    void buildPicture() override;
    void playChainHead() override;

    void playAnimMonyet();
    void playAnimKuraKura();
    void playAnimKuraTopi();
    void playAnimKuraCewek();
    void playAnimTikusTanah();
    void playAnimKepiting();
    void playAnimKatak();

    void bMonyetFinish();
    void bKuraKuraFinish();
    void bKuraTopiFinish();
    void bKuraCewekFinish();
    void bTikusTanahFinish();
    void bKepitingFinish();
    void bKatakFinish();

    void sMonyet1();
    void sKura1();
    void sKura2();
    void sKura2Tutup();
    void sBunga();
    void sKura3();
    void sTikus();
    void sKepiting2();
    void sKepiting();
    void sBelalang();
};
