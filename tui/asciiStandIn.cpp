#include "tui/asciiStandIn.h"

#include <string_view>

namespace {

// Each stand-in with the characters it stands in for.
struct StandIn {
    char ascii;
    std::u32string_view chars;
};

constexpr StandIn standIns[] = {
    // Lines: single and double verticals, horizontals, and every corner,
    // tee and cross.
    {'|', U"│║"},
    {'-', U"─"},
    {'=', U"═"},
    {'+', U"┌┐└┘├┤┬┴┼╔╗╚╝╠╣╦╩╬╒╓╕╖╘╙╛╜╞╟╡╢╤╥╧╨╪╫"},
    // Shades and blocks: the desktop and scroll bar track, the button
    // shadow (half blocks above and below it).
    {'.', U"░"},
    {'#', U"▒▓█"},
    {'_', U"▄"},
    {'-', U"▀"},
    {'|', U"▌▐"},
    // Marks and arrows: close icon and scroll bar thumb, radio button,
    // zoom icon, list and input line markers, menu and button marks.
    {'*', U"■•"},
    {'^', U"▲↑"},
    {'v', U"▼↓"},
    {'<', U"◄←«"},
    {'>', U"►→»"},
    {'|', U"↕↨"},
    {'-', U"↔▬"},
    {'+', U"∟"},
    {'^', U"⌂"},
    // The other symbols of the low half of the code page.
    {'o', U"☺☻○"},
    {'#', U"◘◙"},
    {'*', U"♥♦♣♠♂♀♪♫☼"},
    {'!', U"‼"},
    {'P', U"¶"},
    {'S', U"§"},
    // Letters: the bare letter.
    {'C', U"Ç"},
    {'c', U"ç¢"},
    {'u', U"üûùúµ"},
    {'U', U"Ü"},
    {'e', U"éêëèε"},
    {'E', U"É"},
    {'a', U"âäàåáæªα"},
    {'A', U"ÄÅÆ"},
    {'i', U"ïîìí"},
    {'o', U"ôöòóº°"},
    {'O', U"ÖΘΩ"},
    {'y', U"ÿ"},
    {'n', U"ñⁿ∩"},
    {'N', U"Ñ"},
    {'L', U"£"},
    {'Y', U"¥"},
    {'P', U"₧"},
    {'f', U"ƒφ"},
    {'F', U"Φ"},
    {'B', U"ß"},
    {'G', U"Γ"},
    {'p', U"π"},
    {'S', U"Σ"},
    {'s', U"σ"},
    {'t', U"τ"},
    {'d', U"δ"},
    // Punctuation and mathematics.
    {'?', U"¿"},
    {'!', U"¡"},
    {'-', U"⌐¬"},
    {'/', U"½¼÷"},
    {'8', U"∞"},
    {'=', U"≡"},
    {'+', U"±"},
    {'>', U"≥"},
    {'<', U"≤"},
    {'|', U"⌠⌡"},
    {'~', U"≈"},
    {'.', U"∙·"},
    {'v', U"√"},
    {'2', U"²"},
    {' ', U"\u00A0"},
};

}  // namespace

char asciiStandIn(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    for (const StandIn& s : standIns)
        if (s.chars.find(c) != std::u32string_view::npos) return s.ascii;
    return '?';
}
