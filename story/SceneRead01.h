#pragma once
// Page 1: the monkey and the turtle, friends for a long time, walk through the forest;
// the monkey pretends to be tired to ride on the turtle's shell, and the turtle always
// forgives him. A fox behind a tree, an apple high up, flowers with a butterfly.
#include "story/StoryPage.h"

class SceneRead01 : public StoryPage {
public:
    static eng::Scene* scene();
    SceneRead01();

    // Picture parts, in the order they are added (back to front).
    eng::Sprite* background = nullptr;
    eng::Sprite* rubah = nullptr;
    eng::Sprite* pohonSembunyiRubah = nullptr;
    eng::Sprite* apel = nullptr;
    eng::Sprite* batuSembunyiAkarBunga = nullptr;
    eng::Sprite* bungaKupu01 = nullptr;
    eng::Sprite* bungaKupu02 = nullptr;
    eng::Sprite* bungaKupu03 = nullptr;
    eng::Sprite* kupuKupu = nullptr;
    eng::Sprite* kuraBadan = nullptr;
    eng::Sprite* kuraLeher = nullptr;
    eng::Sprite* kuraKepala = nullptr;
    eng::Sprite* kuraKeringat01 = nullptr;
    eng::Sprite* kuraKeringat02 = nullptr;
    eng::Sprite* kuraKeringat03 = nullptr;
    eng::Sprite* kuraKeringat04 = nullptr;
    eng::Sprite* kuraKeringat05 = nullptr;
    eng::Sprite* kuraKeringat06 = nullptr;
    eng::Sprite* monyetBadan = nullptr;
    eng::Sprite* monyetKepala = nullptr;
    eng::Sprite* monyetGigi = nullptr;
    eng::Sprite* monyetTanganKanan = nullptr;
    eng::Sprite* monyetKakiKanan = nullptr;
    eng::Sprite* monyetTanganKiri = nullptr;
    eng::Sprite* foreground = nullptr;

    // A target takes a tap only while its flag is set: from its animation's start to its
    // finish it is busy.
    bool readyMonyet = true;
    bool readyKuraKura = true;
    bool readyRubah = true;
    bool readyApel = true;
    bool readyBunga = true;

private:
    void buildPicture() override;
    void playChainHead() override;

    void playAnimMonyet();
    void playAnimKuraKura();
    void playAnimRubah();
    void playAnimApel();
    void playAnimBunga();

    void bMonyetFinish();
    void bKuraKuraFinish();
    void bRubahFinish();
    void bApelFinish();
    void bBungaFinish();

    void sMonyet1();
    void sKura();
    void sRubah();
    void sApel1();
    void sApel2();
    void sBunga();
    void sKupu();
};
