#pragma once
// Page 3: the banana trees are planted. The turtle's work is neat and it tends its tree
// diligently; the monkey's is a mess, and he will not even water his. The turtle with its
// watering can and tree, the monkey with his tree and a rambutan above his head, a
// raccoon, a squirrel and a bird.
#include "story/StoryPage.h"

class SceneRead03 : public StoryPage {
public:
    static eng::Scene* scene();
    SceneRead03();

    // Picture parts, in the order they are added (back to front).
    eng::Sprite* background01 = nullptr;
    eng::Sprite* background03 = nullptr;
    eng::Sprite* rakun = nullptr;
    eng::Sprite* tupai = nullptr;
    eng::Sprite* background04 = nullptr;
    eng::Sprite* burung = nullptr;
    eng::Sprite* kuraTangan = nullptr;
    eng::Sprite* kuraBadan = nullptr;
    eng::Sprite* kuraLeher = nullptr;
    eng::Sprite* kuraKepala = nullptr;
    eng::Sprite* kuraPisang = nullptr;  // frame sheet
    eng::Sprite* tembor = nullptr;
    eng::Sprite* monyetBadan = nullptr;
    eng::Sprite* monyetKepala = nullptr;  // frame sheet
    eng::Sprite* monyetTangan = nullptr;
    eng::Sprite* monyetPisang = nullptr;  // frame sheet
    eng::Sprite* rambutan = nullptr;
    eng::Sprite* rumputIlalang = nullptr;

    // A target takes a tap only while its flag is set. The rambutan falls on the monkey's
    // head and plays it, so it holds the monkey's flag and has none of its own.
    bool readyMonyet = true;
    bool readyPisangMonyet = true;
    bool readyKuraKura = true;
    bool readyPisangKura = true;
    bool readyBurung = true;
    bool readyTupai = true;
    bool readyRakun = true;

private:
    void buildPicture() override;
    void playChainHead() override;

    void playAnimMonyet();
    void playAnimPisangMonyet();
    void playAnimKuraKura();
    void playAnimPisangKura();
    void playAnimBurung();
    void playAnimTupai();
    void playAnimRakun();
    void playAnimRambutan();

    // Ends the monkey's animation and the rambutan's.
    void bMonyetFinish();
    void bPisangMonyetFinish();
    void bKuraKuraFinish();
    void bPisangKuraFinish();
    void bBurungFinish();
    void bTupaiFinish();
    void bRakunFinish();

    void sMonyet();
    void sPisangMonyet();
    void sKura();
    void sAir();
    void sPisangKura();
    void sBeo();
    void sTupai();
    void sRakun();
    void sRambutan();
    void sTurun();
};
