// Colour palettes.
//
// A view's colours are indexes into its palette; each entry of a palette is
// an index into the palette of the view's owner, and so on up to the
// application, whose palette holds the attributes. A view with an empty
// palette passes indexes through unchanged.
//
// The application palette (63 entries, 1-based) is laid out by role:
//
//   1        desktop background
//   2-7      menus and status line: normal, disabled, shortcut, selected,
//            selected disabled, selected shortcut
//   8-15     blue window: frame passive, frame active, frame icon,
//            scroll bar page, scroll bar controls, scroller normal,
//            scroller selected, reserved
//   16-23    cyan window, the same roles
//   24-31    gray window, the same roles
//   32-63    dialog (gray), the 32 entries of a dialog's palette:
//            1 frame passive, 2 frame active, 3 frame icon,
//            4 scroll bar page, 5 scroll bar controls, 6 static text,
//            7 label normal, 8 label selected, 9 label shortcut,
//            10 button normal, 11 button default, 12 button selected,
//            13 button disabled, 14 button shortcut, 15 button shadow,
//            16 cluster normal, 17 cluster selected, 18 cluster shortcut,
//            19 input line normal, 20 input line selected,
//            21 input line arrows, 22 history button, 23 history sides,
//            24 history bar page, 25 history bar icons,
//            26 list normal, 27 list focused, 28 list selected,
//            29 list divider, 30 information pane, 31 cluster disabled,
//            32 reserved
//
// A window's palette (8 entries) and a dialog's (32) begin with the same five
// roles, so frames and scroll bars look right in both. An application may
// extend the palette (entries 64 and up) by overriding getPalette.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

class TPalette {
public:
    TPalette() = default;
    TPalette(std::initializer_list<unsigned char> entries) : data_(entries) {}
    TPalette(const unsigned char* entries, int count) : data_(entries, entries + (count > 0 ? count : 0)) {}

    int size() const { return static_cast<int>(data_.size()); }
    // 1-based; an index outside the palette gives 0.
    unsigned char operator[](int index) const {
        return index >= 1 && index <= size() ? data_[static_cast<std::size_t>(index - 1)] : 0;
    }
    void set(int index, unsigned char value) {
        if (index >= 1 && index <= size()) data_[static_cast<std::size_t>(index - 1)] = value;
    }
    void append(std::initializer_list<unsigned char> entries) { data_.insert(data_.end(), entries); }

private:
    std::vector<unsigned char> data_;
};

// Palette choices of the application.
enum : int {
    apColor = 0,
    apBlackWhite = 1,
    apMonochrome = 2,
};

// The framework's standard application palette (63 entries) for a choice.
const TPalette& standardAppPalette(int choice);

// Black-and-white when the terminal shows no colours or NO_COLOR is set to a
// non-empty value (noColor is getenv("NO_COLOR")), colour otherwise.
int chooseAppPalette(bool terminalHasColors, const char* noColor);

// Attribute used where an index falls outside a palette: easy to spot.
inline constexpr unsigned char errorAttr = 0xCF;

// Palettes of the framework's views (entries index the owner's palette).
namespace palettes {
inline const TPalette& background() {
    static const TPalette p{1};
    return p;
}
inline const TPalette& menuView() {
    static const TPalette p{2, 3, 4, 5, 6, 7};
    return p;
}
inline const TPalette& statusLine() {
    static const TPalette p{2, 3, 4, 5, 6, 7};
    return p;
}
inline const TPalette& blueWindow() {
    static const TPalette p{8, 9, 10, 11, 12, 13, 14, 15};
    return p;
}
inline const TPalette& cyanWindow() {
    static const TPalette p{16, 17, 18, 19, 20, 21, 22, 23};
    return p;
}
inline const TPalette& grayWindow() {
    static const TPalette p{24, 25, 26, 27, 28, 29, 30, 31};
    return p;
}
inline const TPalette& grayDialog() {
    static const TPalette p{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                            48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
    return p;
}
// Frame: passive frame, passive title, active frame, active title, icons.
inline const TPalette& frame() {
    static const TPalette p{1, 1, 2, 2, 3};
    return p;
}
// Scroll bar: page area, arrows, indicator.
inline const TPalette& scrollBar() {
    static const TPalette p{4, 5, 5};
    return p;
}
// Scroller: normal text, selected text.
inline const TPalette& scroller() {
    static const TPalette p{6, 7};
    return p;
}
}  // namespace palettes
