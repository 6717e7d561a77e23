/*
 * Works out a label's content size from its text, font and box; nothing is drawn here. The
 * creators fill in the fields directly and lay out once at the end, while the setters here lay out
 * again after each change. All of them end in relayout(), which picks the font settings in force
 * and measures only the sides the box leaves open.
 */
#include "engine/nodes/Label.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/FontMetrics.h"

namespace eng {

Label* Label::create() { return make<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    label->setAlignment(hAlignment, vAlignment);
    label->_ttf = {fontFile, fontSize};
    label->_dimensions = dimensions;
    label->_text = text;
    label->relayout();
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
    Label* label = create();
    label->_hAlignment = hAlignment;
    label->_ttf = config;
    label->_maxLineWidth = static_cast<float>(maxLineWidth > 0 ? maxLineWidth : 0);
    label->_text = text;
    label->relayout();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    label->setAlignment(hAlignment, vAlignment);
    label->_systemFont = true;
    label->_systemFontName = font;
    label->_systemFontSize = fontSize;
    label->_dimensions = dimensions;
    label->_text = text;
    label->relayout();
    return label;
}

bool Label::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Label::setString(const std::string& text) {
    // The same text again costs no measuring.
    if (text == _text) return;
    _text = text;
    relayout();
}

void Label::setTTFConfig(const TTFConfig& config) {
    _ttf = config;
    // The TTF settings and the system font name switch the label over to their own kind, so the
    // one set last is in force.
    _systemFont = false;
    relayout();
}

void Label::setSystemFontName(const std::string& font) {
    _systemFontName = font;
    _systemFont = true;
    relayout();
}

void Label::setSystemFontSize(float size) {
    // Does not switch the kind of font: on a TTF label the size is only stored until a system font
    // name is set.
    _systemFontSize = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(width, height);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = width > 0 ? width : 0;
    relayout();
}

void Label::setOverflow(Overflow overflow) {
    _overflow = overflow;
    relayout();
}

void Label::relayout() {
    std::string font = _systemFont ? _systemFontName : _ttf.fontFilePath;
    const float size = _systemFont ? _systemFontSize : _ttf.fontSize;
    // A system font is a name, not a file, unless the app ships it as one.
    if (_systemFont && FileUtils::getInstance().fullPathForFilename(font).empty()) font.clear();

    const bool fixedWidth = _dimensions.width > 0;
    // A width or height of 0 means open. A box of 200 by 0 keeps its width, wraps at 200 and takes
    // the measured height; 200 by 50 is kept as it is without measuring, unless RESIZE_HEIGHT
    // opens the height again.
    const bool fixedHeight = _dimensions.height > 0 && _overflow != Overflow::RESIZE_HEIGHT;
    Size result = _dimensions;
    if (!fixedWidth || !fixedHeight) {
        // The maximum line width counts only while the box sets no width.
        const float wrapWidth = fixedWidth ? _dimensions.width : _maxLineWidth;
        const Size measured = font.empty() ? Size() : FontMetrics::measure(font, size, _text, wrapWidth);
        if (!fixedWidth) result.width = measured.width;
        if (!fixedHeight) result.height = measured.height;
    }
    setContentSize(result);
}

}  // namespace eng
