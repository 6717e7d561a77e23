#pragma once
// Page 7: at the top of the tree the monkey picks a banana and eats it; it is so
// delicious that he eats them all himself and leaves not one for the turtle. Below him
// the angry turtle fumes, with a girl turtle and a sporty turtle; a crocodile peeps from
// behind the leaves, eight flowers play the scale, a hen sits in her nest, a rabbit and a
// squirrel play on the right, and a ship keeps sailing across the background.
//
// The page itself, its banana-peel stages and its opening are in SceneRead07.cpp; the
// animals and the flowers in SceneRead07AnimalsAndFlowers.cpp.
#include "story/StoryPage.h"

class SceneRead07 : public StoryPage {
public:
    static eng::Scene* scene();
    SceneRead07();

    // Picture parts (the order they are added, back to front, is the layout's).
    eng::Sprite* background01 = nullptr;
    eng::Sprite* kapalLewat = nullptr;
    eng::Sprite* background02 = nullptr;
    eng::Sprite* ayam = nullptr;
    eng::Sprite* ayamSarang = nullptr;
    eng::Sprite* buayaKepala = nullptr;
    eng::Sprite* buayaTanganKanan = nullptr;
    eng::Sprite* buayaTanganKiri = nullptr;
    eng::Sprite* bunga1 = nullptr;
    eng::Sprite* bunga2 = nullptr;
    eng::Sprite* bunga3 = nullptr;
    eng::Sprite* bunga4 = nullptr;
    eng::Sprite* bunga5 = nullptr;
    eng::Sprite* bunga6 = nullptr;
    eng::Sprite* bunga7 = nullptr;
    eng::Sprite* bunga8 = nullptr;
    eng::Sprite* daunTutupBuaya = nullptr;
    eng::Sprite* kelinci = nullptr;
    eng::Sprite* kuraBiasaAsap1 = nullptr;
    eng::Sprite* kuraBiasaAsap2 = nullptr;
    eng::Sprite* kuraBiasaBadan = nullptr;
    eng::Sprite* kuraBiasaKepala = nullptr;
    eng::Sprite* kuraGirlyBadan = nullptr;
    eng::Sprite* kuraGirlyKepala = nullptr;
    eng::Sprite* kuraSportyBadan = nullptr;
    eng::Sprite* kuraSportyKepala = nullptr;
    eng::Sprite* kuraSportyUratnadi = nullptr;
    eng::Sprite* pisangKeroyokan = nullptr;
    eng::Sprite* pisang1 = nullptr;
    eng::Sprite* pisang2 = nullptr;
    eng::Sprite* pisang3 = nullptr;
    eng::Sprite* pisang4 = nullptr;
    eng::Sprite* monyetTangan = nullptr;
    eng::Sprite* monyetBadan = nullptr;
    eng::Sprite* monyetKaki = nullptr;
    eng::Sprite* monyetKepala = nullptr;
    eng::Sprite* monyetMulut = nullptr;
    eng::Sprite* tupai = nullptr;
    eng::Sprite* foreground = nullptr;
    eng::Sprite* kulitPisang1 = nullptr;
    eng::Sprite* kulitPisang2 = nullptr;
    eng::Sprite* kulitPisang3 = nullptr;

    // A target takes a tap only while its flag is set: from its animation's start to its
    // finish it is busy.
    bool readyKuraKura = true;
    bool readyKuraTopi = true;
    bool readyKuraCewek = true;
    bool readyBuaya = true;
    bool readyKelinciTupai = true;
    bool readyAyam = true;
    bool readyBunga1 = true;
    bool readyBunga2 = true;
    bool readyBunga3 = true;
    bool readyBunga4 = true;
    bool readyBunga5 = true;
    bool readyBunga6 = true;
    bool readyBunga7 = true;
    bool readyBunga8 = true;
    bool readyKulitPisang1 = true;
    bool readyKulitPisang2 = true;
    bool readyKulitPisang3 = true;

    // Which banana-peel stage a touch on the monkey plays, 1 to 3. Only the stages'
    // finishes move it on, so the stages play in turn, each after the one before.
    int kulitPisangStage = 1;

private:
    // Two frame sheets of two cells side by side; each part shows its left cell at rest.
    static constexpr const char* kHenSheet = "gfx/SceneRead07/Ayam.png";
    static constexpr eng::Rect kHenLeft{0, 0, 86, 93};
    static constexpr eng::Rect kHenRight{86, 0, 86, 93};
    static constexpr const char* kTurtleHeadSheet = "gfx/SceneRead07/KuraBiasaKepala.png";
    static constexpr eng::Rect kTurtleHeadLeft{0, 0, 109, 106};
    static constexpr eng::Rect kTurtleHeadRight{109, 0, 109, 106};

    void buildPicture() override;
    void playChainHead() override;
    void playOpeningExtras() override;
    void tapPictures(const eng::Vec2& at) override;

    // The monkey, in three stages.
    void playAnimKulitPisang1();
    void playAnimKulitPisang2();
    void playAnimKulitPisang3();
    void bKulitPisang1Finish();
    void bKulitPisang2Finish();
    void bKulitPisang3Finish();
    void sMonyet();
    void sKulitPisang();
    void sPisangJatuh1();

    // The animals.
    void playAnimKuraKura();
    void playAnimKuraTopi();
    void playAnimKuraCewek();
    void playAnimBuaya();
    void playAnimKelinciTupai();
    void playAnimAyam();
    void bKuraKuraFinish();
    void bKuraTopiFinish();
    void bKuraCewekFinish();
    void bBuayaFinish();
    void bKelinciTupaiFinish();
    void bAyamFinish();
    void sAsap();
    void sKura1();
    void sKura2();
    void sKura3();
    void sSemak();
    void sBuaya();
    void sTupai();
    void sKelinci();
    void sAyam1();
    void sAyam2();

    // The flowers, one note each, do to the upper do.
    // Flower k: its note, a hop with a full turn, its finish.
    void hopAndSpin(eng::Sprite* flower, bool& ready, void (SceneRead07::*note)(), void (SceneRead07::*finish)());
    void playAnimBunga1();
    void playAnimBunga2();
    void playAnimBunga3();
    void playAnimBunga4();
    void playAnimBunga5();
    void playAnimbunga6();
    void playAnimbunga7();
    void playAnimBunga8();
    void bBunga1Finish();
    void bBunga2Finish();
    void bBunga3Finish();
    void bBunga4Finish();
    void bBunga5Finish();
    void bbunga6Finish();
    void bbunga7Finish();
    void bBunga8Finish();
    void s1();
    void s2();
    void s3();
    void s4();
    void s5();
    void s6();
    void s7();
    void s8();
};
