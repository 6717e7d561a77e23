#pragma once
// State the screens hand to each other (window size, language, a game's result on its
// way to the result screen), small node helpers, and the app's ways out to the
// platform (the jni... wrappers). Static members only.
//
// Every helper takes bad input calmly: a null node, label or array does nothing (or
// gives an empty result), and reversed random bounds are read in order.
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Label;
class Layer;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace eng

class GlobalVar {
public:
    GlobalVar() = delete;

    // Window size in design points after the resolution policy, and half its
    // difference from 1024 x 768; set at start-up.
    static eng::Vec2 winSize;
    static eng::Vec2 relativeSize;
    // 0 Indonesian, 1 English.
    static int language;
    // The game a result belongs to: 1 TebakKata, 2 TapTap, 3 Perbedaan, 4 Labirin.
    static int resultsGame;
    // 0 the result screen shows a result picture, 1 the numeric score.
    static int resultsType;
    static int resultsStar;
    static int resultsScore;

    // The stored "USER_LANG" (0 when never stored), also put into language.
    static int getLanguage();
    static void setLanguage(int value);

    // The value with zeros in front up to `digits` characters (1 to 6); any other
    // `digits` leaves the label as it was. A negative value counts as one digit.
    static void setLabelWithValue(eng::Label* label, int value, int digits);
    // "mm:ss"; minutes are not limited, negative seconds show as 00:00.
    static void setLabelTimer(eng::Label* label, int seconds);

    // Changes the anchor and moves the node so that, unrotated, it stays in place.
    static void setAnchor(eng::Node* node, const eng::Vec2& anchor);

    // Adds node to parent. fromCentre true: its position counts from the parent's centre;
    // false: it keeps its place on screen under a centred, unscaled parent.
    static void addChildFromParent(eng::Node* node, eng::Node* parent, bool fromCentre);
    // As fromCentre true, then sets the node's local z order.
    static void addChildFromParent(eng::Node* node, eng::Node* parent, int zOrder);
    // Position counts from the parent's centre, moved by (dx, dy).
    static void addChildFromParent(eng::Node* node, eng::Node* parent, float dx, float dy);

    // Decorates a three-image button: normal, selected and disabled go onto the item's
    // normal, selected and disabled images, which pass their tint and fade on to them.
    // keepPlace false puts each at the item's centre + (dx, dy); true keeps each in its
    // place on screen under a centred item.
    static void addChildNodeToButton(eng::Node* normal, eng::Node* selected, eng::Node* disabled,
                                     eng::MenuItemSprite* button, bool keepPlace, float dx, float dy);
    // The label and two copies of it.
    static void addChildNodeToButton(eng::Label* label, eng::MenuItemSprite* button, bool keepPlace, float dx,
                                     float dy);
    // The sprite and two copies of it made from its frame.
    static void addChildNodeToButton(eng::Sprite* sprite, eng::MenuItemSprite* button, bool keepPlace, float dx,
                                     float dy);

    // The node's bounding box with its size scaled; the bottom-left corner stays put.
    static eng::Rect cloneBoundingBoxWithScale(eng::Node* node, float scale);
    static eng::Rect cloneBoundingBoxWithScale(eng::Node* node, float scaleX, float scaleY, float dx, float dy);

    // Stops the layer's timers and actions, and those of its direct children.
    static void layerCleanup(eng::Layer* layer);

    // Shuffles values[0 .. count) in place with the C library's rand.
    static void shuffle(int* values, unsigned count);
    // Uniform over [a, b], both included, from the shared Mersenne Twister.
    static int getRandom(int a, int b);
    // One capital letter, index drawn over [a, b] clamped to 0 .. 25 ("A" .. "Z").
    static std::string getRandomHuruf(int a, int b);

    // Platform: forwarded to the Java bridge unchanged.
    static void jniShowMail();
    static void jniShowRate();
    static void jniShowMore();
    static bool jniIsTablet();
    static void jniOpenOtherApps(const std::string& packageName);
    static void jniDisplayToast(const std::string& text, int duration);
    static void jniShowLoadingDialog(const std::string& title, const std::string& message);
    static void jniHideLoadingDialog();
    static int jniGetDeviceCapabilityCode();
    static int jniGetSDKVersionInt();
    static int jniGetAndroidSDKVersion();
    static bool jniHasInternet();
    static std::string jniGetUUID();
    static std::string jniGetCountry();
    static std::string jniGetStringFromURL(const std::string& url);
    static std::string jniGetPackageName();

    // Platform: wrappers that do more.
    // Hands (writable folder + name, name) to the Java layer's copy to shared storage.
    static void jniCopyScreenshot(const std::string& fileName);
    // Opens the address in the system browser: only web and store links (http, https,
    // market); anything else is refused with a log line. False when it was not handed on.
    static bool jniShowUrl(const std::string& url);
    static void jniShowFB();
    static void jniShowInstagram();
    static void jniShowTwitter();
    static void jniShowGooglePlus();
    // Shares a text, or the app's store page, through the Java layer.
    static void jniShareUrl(const std::string& text);
    static void jniShareApp();
    // Ends the sound player, then the engine.
    static void jniExitApp();
    // Always empty.
    static std::string jniGetName();
    static std::string jniGetVersion();
};
