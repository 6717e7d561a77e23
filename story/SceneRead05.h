#pragma once
// Page 5: to celebrate, the turtle invites its friends to enjoy the bananas, but forgets
// it cannot climb the tree to pick them, so they all sit sadly under it. The banana tree,
// three turtles, a rabbit, a snail, a squirrel, a bat and a beetle.
#include "story/StoryPage.h"

class SceneRead05 : public StoryPage {
public:
    static eng::Scene* scene();
    SceneRead05();

    // Picture parts. They are added in the layout table's order, not this one.
    eng::Sprite* background01 = nullptr;
    eng::Sprite* kelinci = nullptr;
    eng::Sprite* background2 = nullptr;
    eng::Sprite* pohonPisang = nullptr;
    eng::Sprite* gundukanPisang = nullptr;
    eng::Sprite* kelelawar = nullptr;  // frame sheet
    eng::Sprite* kuraGirlyBadan = nullptr;
    eng::Sprite* kuraGirlyBahu = nullptr;
    eng::Sprite* kuraGirlyTangan = nullptr;
    eng::Sprite* kuraGirlyKepala = nullptr;
    eng::Sprite* kuraGirlyBrosBunga = nullptr;
    eng::Sprite* kuraBiasaBahu = nullptr;
    eng::Sprite* kuraBiasaBadan = nullptr;
    eng::Sprite* kuraBiasaTangan = nullptr;
    eng::Sprite* kuraBiasaKepala = nullptr;
    eng::Sprite* kuraSportyBadan = nullptr;
    eng::Sprite* kuraSportyKepala = nullptr;
    eng::Sprite* kuraSportyHeadband = nullptr;
    eng::Sprite* siputMaho = nullptr;
    eng::Sprite* rumputIlalang = nullptr;
    eng::Sprite* tupai01 = nullptr;
    eng::Sprite* tupai02 = nullptr;
    eng::Sprite* foreground = nullptr;
    eng::Sprite* kumbang = nullptr;  // frame sheet

    // A target takes a tap only while its flag is set.
    bool readyKuraCewek = true;
    bool readyKuraTopi = true;
    bool readyKuraKura = true;
    bool readyKelelawar = true;
    bool readyKelinci = true;
    bool readySiput = true;
    bool readyKumbang = true;
    bool readyTupai = true;
    bool readyPisang = true;

private:
    void buildPicture() override;
    void playChainHead() override;
    void playOpeningExtras() override;

    void playAnimKuraCewek();
    void playAnimKuraTopi();
    void playAnimKuraKura();
    void playAnimKelelawar();
    void playAnimKelinci();
    void playAnimSiput();
    void playAnimKumbang();
    void playAnimTupai();
    void playAnimPisang();

    void bKuraCewekFinish();
    void bKuraTopiFinish();
    void bKuraKuraFinish();
    void bKelelawarFinish();
    void bKelinciFinish();
    void bSiputFinish();
    void bKumbangFinish();
    void bTupaiFinish();
    void bPisangFinish();

    void sKura3();
    void sBunga2();
    void sKura2();
    void sKura1();
    void sLawa1();
    void sLawa2();
    void sKelinci();
    void sSiput();
    void sKumbang();
    void sTupai1();
    void sTupai2();
    void sBunga();
};
