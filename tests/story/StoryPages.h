#pragma once
// Every story page by its number, for tables that run over several pages.
#include "story/SceneRead01.h"
#include "story/SceneRead02.h"
#include "story/SceneRead03.h"
#include "story/SceneRead04.h"
#include "story/SceneRead05.h"
#include "story/SceneRead06.h"
#include "story/SceneRead07.h"
#include "story/SceneRead08.h"
#include "story/SceneRead09.h"

namespace test::pages {

using P1 = SceneRead01;
using P2 = SceneRead02;
using P3 = SceneRead03;
using P4 = SceneRead04;
using P5 = SceneRead05;
using P6 = SceneRead06;
using P7 = SceneRead07;
using P8 = SceneRead08;
using P9 = SceneRead09;

}  // namespace test::pages
