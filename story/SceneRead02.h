#pragma once
// Page 2: one day the monkey invites the turtle to plant banana trees of their own, so
// they need not struggle for food any more; after a moment's thought the turtle agrees.
// The monkey and the turtle with a banana each, two banana mounds, stone chips beside the
// monkey, a mouse-deer, a duck, stones, mangoes and oranges.
#include "story/StoryPage.h"

class SceneRead02 : public StoryPage {
public:
    static eng::Scene* scene();
    SceneRead02();

    // Picture parts. They are added in the layout table's order, which decides what is
    // drawn over what: the right banana mound goes in after the stone chips.
    eng::Sprite* background01 = nullptr;
    eng::Sprite* bebek = nullptr;
    eng::Sprite* kancil = nullptr;
    eng::Sprite* background02 = nullptr;
    eng::Sprite* batu01 = nullptr;
    eng::Sprite* batu03 = nullptr;
    eng::Sprite* batu02 = nullptr;
    eng::Sprite* jeruk1 = nullptr;
    eng::Sprite* jeruk2 = nullptr;
    eng::Sprite* jeruk3 = nullptr;
    eng::Sprite* mangga1 = nullptr;
    eng::Sprite* mangga2 = nullptr;
    eng::Sprite* kuraKakiDepanBawahKanan = nullptr;
    eng::Sprite* kuraKakiDepanAtasKanan = nullptr;
    eng::Sprite* kuraBadan = nullptr;
    eng::Sprite* gundukanPisang1 = nullptr;
    eng::Sprite* kuraKakiDepanBawahKiri = nullptr;
    eng::Sprite* kuraKakiDepanAtasKiri = nullptr;
    eng::Sprite* kuraLeher = nullptr;
    eng::Sprite* kuraKepala = nullptr;
    eng::Sprite* kuraPisang = nullptr;
    eng::Sprite* monyetTanganKanan = nullptr;
    eng::Sprite* monyetBadan = nullptr;
    eng::Sprite* monyetKakiKanan1 = nullptr;
    eng::Sprite* monyetKakiKanan2 = nullptr;
    eng::Sprite* monyetKepala = nullptr;
    eng::Sprite* monyetPisang = nullptr;
    eng::Sprite* monyetTanganKiri = nullptr;
    eng::Sprite* gundukanPisang2 = nullptr;
    eng::Sprite* serpihanBatu1 = nullptr;
    eng::Sprite* serpihanBatu2 = nullptr;
    eng::Sprite* serpihanBatu3 = nullptr;
    eng::Sprite* foreground = nullptr;

    // A target takes a tap only while its flags are set. The monkey and his banana both
    // move the banana, so they share one lock: each clears and sets both flags.
    bool readyMonyet = true;
    bool readyPisangMonyet = true;
    bool readyKuraKura = true;
    bool readyPisangKura = true;
    bool readyKancil = true;
    bool readyMangga1 = true;
    bool readyMangga2 = true;
    bool readyBebek = true;
    bool readyBatu = true;
    bool readyJeruk1 = true;
    bool readyJeruk2 = true;
    bool readyJeruk3 = true;

private:
    void buildPicture() override;
    void playChainHead() override;
    void playOpeningExtras() override;

    void playAnimMonyet();
    void playAnimPisangMonyet();
    void playAnimKuraKura();
    void playAnimPisangKura();
    void playAnimKancil();
    void playAnimMangga1();
    void playAnimMangga2();
    void playAnimBebek();
    void playAnimBatu();
    void playAnimJeruk1();
    void playAnimJeruk2();
    void playAnimJeruk3();

    void bMonyetFinish();
    void bPisangMonyetFinish();
    void bKuraKuraFinish();
    void bPisangKuraFinish();
    void bKancilFinish();
    void bMangga1Finish();
    void bMangga2Finish();
    void bBebekFinish();
    void bBatuFinish();
    void bJeruk1Finish();
    void bJeruk2Finish();
    void bJeruk3Finish();

    void sMonyet();
    void sMonyet2();
    void sPisangMonyet();
    void sKura();
    void sKura2();
    void sPisangKura();
    void sMangga();
    void sJatuh1();
    void sJatuh2();
    void sJatuh3();
    void sJatuh4();
    void sLompat();
    void sTurun();
    void sBebek();
    void sBatu();
    void sJeruk();
};
