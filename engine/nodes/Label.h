#pragma once
// Text. Its content size is its dimensions where they are given, per axis; otherwise the
// text measured with its font file (wrapped at the given width, or at the maximum line
// width), and zero while the font file is missing. A system-font label is measured the
// same way when its font name is a font file, and is zero otherwise.
#include <string>

#include "engine/base/Color.h"
#include "engine/nodes/Node.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
};

class Label : public Node {
public:
    // What happens to text that does not fit the dimensions; RESIZE_HEIGHT keeps the width
    // and grows or shrinks the height to the text.
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };

    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttf; }
    bool isSystemFont() const { return _systemFont; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _systemFontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _systemFontSize; }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }
    void setAlignment(TextHAlignment h, TextVAlignment v) {
        _hAlignment = h;
        _vAlignment = v;
    }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }

private:
    void relayout();

    std::string _text;
    TTFConfig _ttf;
    bool _systemFont = false;
    std::string _systemFontName;
    float _systemFontSize = 12;
    Size _dimensions;
    float _maxLineWidth = 0;
    Overflow _overflow = Overflow::NONE;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Color4B _textColor = Color4B::WHITE;
};

}  // namespace eng
