#pragma once
// Page 4: the turtle's hard work bears fruit: his banana tree grows lush and heavy, and he
// gazes at the delicious fruit with shining eyes, while the monkey is annoyed that his own
// tree has not grown. The turtle under his tree, the monkey beside his dead tree with its
// spirit hidden behind it, a rabbit, a squirrel, a crocodile sawing a log, mangoes and
// oranges.
#include "story/StoryPage.h"

class SceneRead04 : public StoryPage {
public:
    static eng::Scene* scene();
    SceneRead04();

    // Picture parts. They are added in the layout table's order, not this one.
    eng::Sprite* background = nullptr;
    eng::Sprite* jeruk1 = nullptr;
    eng::Sprite* jeruk2 = nullptr;
    eng::Sprite* jeruk3 = nullptr;
    eng::Sprite* mangga2 = nullptr;
    eng::Sprite* mangga1 = nullptr;
    eng::Sprite* buayaKayu1 = nullptr;
    eng::Sprite* buayaGergaji = nullptr;
    eng::Sprite* buayaKayu2 = nullptr;
    eng::Sprite* buayaIngus = nullptr;
    eng::Sprite* kelinci = nullptr;
    eng::Sprite* pisangRumput = nullptr;
    eng::Sprite* pisangPohon = nullptr;
    eng::Sprite* pisangDaun = nullptr;
    eng::Sprite* pisangGlow = nullptr;
    eng::Sprite* pisangBuah = nullptr;
    eng::Sprite* pisangGundukan = nullptr;
    eng::Sprite* kuraBadan = nullptr;
    eng::Sprite* kuraKaki = nullptr;
    eng::Sprite* kuraLeher = nullptr;
    eng::Sprite* kuraKepala = nullptr;
    eng::Sprite* kuraTempurung = nullptr;   // frame sheet
    eng::Sprite* malaikatPicang = nullptr;  // frame sheet
    eng::Sprite* monyetAlmarhumPicang = nullptr;
    eng::Sprite* monyetTangan = nullptr;
    eng::Sprite* monyetBadan = nullptr;
    eng::Sprite* monyetKepala = nullptr;
    eng::Sprite* monyetTanahGundukan = nullptr;
    eng::Sprite* tupai = nullptr;
    eng::Sprite* foreground = nullptr;

    // A target takes a tap only while its flag is set.
    bool readyKuraKura = true;
    bool readyPisang = true;
    bool readyMonyet = true;
    bool readyKelinci = true;
    bool readyTupai = true;
    bool readyBuaya = true;
    bool readyMangga1 = true;
    bool readyMangga2 = true;
    bool readyJeruk1 = true;
    bool readyJeruk2 = true;
    bool readyJeruk3 = true;

private:
    void buildPicture() override;
    void playChainHead() override;
    void playOpeningExtras() override;

    void playAnimKuraKura();
    void playAnimPisang();
    void playAnimMonyet();
    void playAnimKelinci();
    void playAnimTupai();
    void playAnimBuaya();
    void playAnimMangga1();
    void playAnimMangga2();
    void playAnimJeruk1();
    void playAnimJeruk2();
    void playAnimJeruk3();

    void bKuraKuraFinish();
    void bPisangFinish();
    void bMonyetFinish();
    void bKelinciFinish();
    void bTupaiFinish();
    void bBuayaFinish();
    void bMangga1Finish();
    void bMangga2Finish();
    void bJeruk1Finish();
    void bJeruk2Finish();
    void bJeruk3Finish();

    void sKura();
    void sKura2();
    void sPisangKura1();
    void sPisangKura2();
    void sPisangKura3();
    void sMonyet();
    void sPisangMonyet();
    void sMalaikat();
    void sKelinci();
    void sTupai();
    void sGergaji();
    void sBuaya();
    void sKayu();
    void sMangga1();
    void sMangga1_1();
    void sMangga2();
    void sMangga2_2();
    void sJeruk1();
    void sJeruk1_1();
    void sJeruk2();
    void sJeruk2_2();
};
