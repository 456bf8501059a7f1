/*
 * Draws small team flags from text recipes kept in a table keyed by a team code, and lists the
 * colours each recipe uses. drawFlag looks the recipe up, starts from a white image and hands it
 * to a FlagPainter, whose run splits the steps on ';' and spaces and passes each command with an
 * Args reader to perform. After each step, done checks that every argument was consumed. A
 * malformed recipe throws std::runtime_error through recipeError, naming the code: an unknown code
 * or step, a bad colour, number or stripe width, or too few or too many arguments. flagColours
 * reads the same recipe text without drawing, and drawNoTeamFlag paints a fixed grey placeholder
 * at the default size.
 */
#include "flags.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace balvorin::gamefolder {
namespace {

// A recipe is a list of drawing steps separated by ';'. Positions are
// fractions of the flag's width (x) and height (y); sizes, radii and line
// widths are fractions of its height, so round things stay round.
//
//   h C[*w] C[*w]...          horizontal stripes, optional relative widths
//   v C[*w] C[*w]...          vertical stripes
//   rect C x0 y0 x1 y1        a rectangle snapped to whole pixels
//   nordic FIELD CROSS [IN]   a Scandinavian cross, optionally bordered
//   cross C t                 a centred cross with arms t thick
//   plus C x y s              a small cross s across
//   line C x0 y0 x1 y1 w      a straight band
//   polyline C w x y x y...   an open stroke
//   poly C x y x y...         a filled polygon
//   disc C x y r | ring C x y r w | pie C x y r from span
//   star C x y r [points]     a filled star, one point up
//   stars C x0 y0 x1 y1 n r   n stars evenly along a line
//   arcstars C x y R n a0 a1 r  n stars on an arc from angle a0 to a1
//   dots C x0 y0 x1 y1 nx ny r  a grid of dots
//   pentagram C x y r w | hexagram C x y r w    outlined stars
//   sun C x y r n len         a disc with n rays, len radii long (0: to the edge)
//   shield C x y h [BORDER] | dcross C x y h | crown C x y h
//   eagle C x y h | dragon C x y h | maple C x y h     simple silhouettes
//   chain C x0 y0 x1 y1 n     a column of n lozenges
//   jack x0 y0 x1 y1          the Union Flag in a box
//   checks C1 C2 x0 y0 x1 y1 nx ny
//   label                     a neutral field with the team's code
struct FlagRecipe {
    // The lookup key, compared exactly and case-sensitively by recipeFor.
    std::string_view code;
    std::string_view steps;
};

// Searched in order, so if a code appeared twice only its first entry would ever be found. Steps
// are parsed only when a flag is drawn or its colours are read, so a typo here shows up then as an
// exception.
constexpr FlagRecipe kFlags[] = {
    {"and", "v 10069F*8 FEDF00*9 D0103A*8; shield B8860B 0.5 0.5 0.5 8B5A00"},
    {"arm", "h D90012 0033A0 F2A800"},
    {"cze", "h FFFFFF D7141A; poly 11457E 0 0 0.5 0.5 0 1"},
    {"fin", "nordic FFFFFF 003580"},
    {"mac", "rect D20000 0 0 1 1; sun FFE600 0.5 0.5 0.2 8 0"},
    {"ned", "h AE1C28 FFFFFF 21468B"},
    {"rom", "v 002B7F FCD116 CE1126"},
    {"alb", "rect E41E20 0 0 1 1; eagle 000000 0.5 0.5 0.85"},
    {"dan", "nordic C60C30 FFFFFF"},
    {"geo",
     "rect FFFFFF 0 0 1 1; cross FF0000 0.22; plus FF0000 0.22 0.22 0.24; plus FF0000 0.78 0.22 0.24; "
     "plus FF0000 0.22 0.78 0.24; plus FF0000 0.78 0.78 0.24"},
    {"kaz",
     "rect 00AFCA 0 0 1 1; rect FEC50C 0.06 0.06 0.1 0.94; sun FEC50C 0.52 0.4 0.13 16 1.7; "
     "eagle FEC50C 0.52 0.72 0.3"},
    {"gre",
     "h 0D5EAF FFFFFF 0D5EAF FFFFFF 0D5EAF FFFFFF 0D5EAF FFFFFF 0D5EAF; rect 0D5EAF 0 0 0.2857 0.5556; "
     "rect FFFFFF 0 0.2222 0.2857 0.3333; rect FFFFFF 0.1143 0 0.1714 0.5556"},
    {"tur",
     "rect E30A17 0 0 1 1; disc FFFFFF 0.37 0.5 0.27; disc E30A17 0.405 0.5 0.22; star FFFFFF 0.56 0.5 0.13"},
    {"ukr", "h 0057B7 FFD700"},
    {"est", "h 0072CE 000000 FFFFFF"},
    {"lie", "h 002B7F CE1126; crown FFD83D 0.24 0.25 0.32"},
    {"lat", "h 9E3039*2 FFFFFF*1 9E3039*2"},
    {"lux", "h ED2939 FFFFFF 00A1DE"},
    {"por", "v 006600*2 FF0000*3; disc FFE900 0.4 0.5 0.3; shield FF0000 0.4 0.5 0.34 FFFFFF"},
    {"rus", "h FFFFFF 0039A6 D52B1E"},
    {"svk", "h FFFFFF 0B4EA2 EE1C25; shield EE1C25 0.32 0.5 0.64 FFFFFF; dcross FFFFFF 0.32 0.44 0.36"},
    {"fao", "nordic FFFFFF 005EB8 EF303E"},
    {"fra", "v 002395 FFFFFF ED2939"},
    {"irl", "v 169B62 FFFFFF FF883E"},
    {"isr",
     "rect FFFFFF 0 0 1 1; rect 0038B8 0 0.1 1 0.24; rect 0038B8 0 0.76 1 0.9; hexagram 0038B8 0.5 0.5 0.2 "
     "0.06"},
    {"cyp",
     "rect FFFFFF 0 0 1 1; poly D57800 0.28 0.5 0.36 0.34 0.5 0.3 0.62 0.26 0.74 0.14 0.8 0.13 0.7 0.3 0.66 "
     "0.44 "
     "0.56 0.54 0.42 0.58 0.32 0.58; polyline 4E5B31 0.07 0.36 0.7 0.42 0.78 0.49 0.8; "
     "polyline 4E5B31 0.07 0.64 0.7 0.58 0.78 0.51 0.8"},
    {"swi",
     "rect DA291C 0 0 1 1; rect FFFFFF 0.4286 0.1667 0.5429 0.8333; rect FFFFFF 0.3143 0.3889 0.6571 0.6111"},
    {"blr", "h C8313E*2 4AA657*1; rect FFFFFF 0 0 0.15 1; chain C8313E 0.02 0.02 0.13 0.98 4"},
    {"ita", "v 009246 FFFFFF CE2B37"},
    {"mol", "v 0046AE FFD200 CC092F; eagle 8B5A2B 0.5 0.5 0.6"},
    {"nor", "nordic BA0C2F FFFFFF 00205B"},
    {"sco", "rect 005EB8 0 0 1 1; line FFFFFF 0 0 1 1 0.2; line FFFFFF 0 1 1 0 0.2"},
    {"slo",
     "h FFFFFF 005CE5 ED1C24; shield 005CE5 0.28 0.4 0.5 ED1C24; poly FFFFFF 0.245 0.46 0.28 0.3 0.315 0.46"},
    {"eng", "rect FFFFFF 0 0 1 1; cross CE1124 0.22"},
    {"aze",
     "h 00B5E2 EF3340 509E2F; disc FFFFFF 0.46 0.5 0.15; disc EF3340 0.485 0.5 0.12; star FFFFFF 0.57 0.5 "
     "0.08 8"},
    {"pol", "h FFFFFF DC143C"},
    {"aut", "h ED2939 FFFFFF ED2939"},
    {"nir", "rect FFFFFF 0 0 1 1; cross CE1124 0.22; star FFFFFF 0.5 0.5 0.24 6; disc CE1124 0.5 0.5 0.08"},
    {"wal", "h FFFFFF 00AB39; dragon C8102E 0.5 0.5 0.86"},
    {"bel", "v 000000 FDDA24 EF3340"},
    {"bih", "rect 002395 0 0 1 1; poly FECB00 0.27 0 0.73 0 0.73 1; stars FFFFFF 0.17 0.03 0.62 0.97 7 0.07"},
    {"lit", "h FDB913 006A44 C1272D"},
    {"sma", "h FFFFFF 5EB6E4; shield 5EB6E4 0.5 0.5 0.5 D4AF37"},
    {"ser", "h 0C4076 FFFFFF C6363C"},
    {"esp", "h AA151B*1 F1BF00*2 AA151B*1; shield AD1519 0.32 0.5 0.42 C8A400"},
    {"bul", "h FFFFFF 00966E D62612"},
    {"cro", "h FF0000 FFFFFF 171796; checks FF0000 FFFFFF 0.43 0.22 0.57 0.72 4 5"},
    {"ice", "nordic 02529C FFFFFF DC1E35"},
    {"hun", "h CE2939 FFFFFF 477050"},
    {"mal", "v FFFFFF CF142B; plus 9A9A9A 0.13 0.22 0.28"},
    {"swe", "nordic 006AA7 FECC00"},
    {"ger", "h 000000 DD0000 FFCE00"},
    {"bra",
     "rect 009C3B 0 0 1 1; poly FEDF00 0.5 0.1 0.92 0.5 0.5 0.9 0.08 0.5; disc 002776 0.5 0.5 0.25; "
     "line FFFFFF 0.37 0.44 0.63 0.56 0.06"},
    {"arg", "h 74ACDF FFFFFF 74ACDF; sun F6B40E 0.5 0.5 0.09 12 1.8"},
    {"nig", "v 008751 FFFFFF 008751"},
    {"sen", "v 00853F FDEF42 E31B23; star 00853F 0.5 0.5 0.2"},
    {"jpn", "rect FFFFFF 0 0 1 1; disc BC002D 0.5 0.5 0.3"},
    {"kor",
     "rect FFFFFF 0 0 1 1; disc 0047A0 0.5 0.5 0.25; pie CD2E3A 0.5 0.5 0.25 0 180; "
     "disc CD2E3A 0.436 0.5 0.125; disc 0047A0 0.564 0.5 0.125; "
     "line 000000 0.167 0.373 0.233 0.127 0.17; line 000000 0.767 0.127 0.833 0.373 0.17; "
     "line 000000 0.167 0.627 0.233 0.873 0.17; line 000000 0.767 0.873 0.833 0.627 0.17"},
    {"cam", "v 007A5E CE1126 FCD116; star FCD116 0.5 0.5 0.2"},
    {"aus",
     "rect 00008B 0 0 1 1; jack 0 0 0.5 0.5; star FFFFFF 0.25 0.76 0.15 7; star FFFFFF 0.75 0.82 0.08 7; "
     "star FFFFFF 0.64 0.46 0.08 7; star FFFFFF 0.75 0.18 0.08 7; star FFFFFF 0.86 0.4 0.08 7"},
    {"uru",
     "h FFFFFF 0038A8 FFFFFF 0038A8 FFFFFF 0038A8 FFFFFF 0038A8 FFFFFF; rect FFFFFF 0 0 0.2857 0.5556; "
     "sun FCD116 0.143 0.278 0.1 12 1.8"},
    {"par", "h D52B1E FFFFFF 0038A8; ring 2E7D32 0.5 0.5 0.15 0.05; star F2C200 0.5 0.5 0.07"},
    {"ecu",
     "h FFD100*2 034EA2*1 ED1C24*1; disc 6CACE4 0.5 0.45 0.16; ring C8A400 0.5 0.45 0.16 0.05; "
     "eagle 3B2A1A 0.5 0.22 0.22"},
    {"col", "h FCD116*2 003893*1 CE1126*1"},
    {"ven", "h FFCC00 00247D CF142B; arcstars FFFFFF 0.5 0.66 0.24 8 160 20 0.055"},
    {"chl", "h FFFFFF D52B1E; rect 0039A6 0 0 0.2571 0.5; star FFFFFF 0.1286 0.25 0.18"},
    {"mex", "v 006847 FFFFFF CE1126; eagle 8C5A2B 0.5 0.5 0.5"},
    {"usa",
     "h B22234 FFFFFF B22234 FFFFFF B22234 FFFFFF B22234 FFFFFF B22234 FFFFFF B22234 FFFFFF B22234; "
     "rect 3C3B6E 0 0 0.4 0.5385; dots FFFFFF 0.04 0.09 0.36 0.46 5 4 0.035"},
    {"crc", "h 002B7F*1 FFFFFF*1 CE1126*2 FFFFFF*1 002B7F*1"},
    {"jam",
     "rect 000000 0 0 1 1; poly 009B3A 0 0 1 0 0.5 0.5; poly 009B3A 0 1 1 1 0.5 0.5; "
     "line FED100 0 0 1 1 0.16; line FED100 0 1 1 0 0.16"},
    {"tat", "rect CE1126 0 0 1 1; line FFFFFF 0 0 1 1 0.52; line 000000 0 0 1 1 0.36"},
    {"can", "v D52B1E*1 FFFFFF*2 D52B1E*1; maple D52B1E 0.5 0.5 0.72"},
    {"ksa",
     "rect 006C35 0 0 1 1; polyline FFFFFF 0.06 0.26 0.46 0.31 0.3 0.36 0.5 0.43 0.3 0.49 0.5 0.56 0.28 0.62 "
     "0.48 "
     "0.69 0.32 0.74 0.46; line FFFFFF 0.24 0.7 0.72 0.7 0.07; line FFFFFF 0.72 0.63 0.72 0.77 0.06"},
    {"chn",
     "rect DE2910 0 0 1 1; star FFDE00 0.1667 0.25 0.16; star FFDE00 0.3333 0.1 0.055; star FFDE00 0.4 0.2 "
     "0.055; "
     "star FFDE00 0.4 0.35 0.055; star FFDE00 0.3333 0.45 0.055"},
    {"irn", "h 239F40 FFFFFF DA0000; star DA0000 0.5 0.5 0.13 4"},
    {"irq",
     "h CE1126 FFFFFF 000000; star 007A3D 0.35 0.5 0.1; star 007A3D 0.5 0.5 0.1; star 007A3D 0.65 0.5 0.1"},
    {"kuw", "h 007A3D FFFFFF CE1126; poly 000000 0 0 0.25 0.3333 0.25 0.6667 0 1"},
    {"saf",
     "h E03C31 002395; line FFFFFF 0 0 0.45 0.5 0.38; line FFFFFF 0 1 0.45 0.5 0.38; rect FFFFFF 0.42 0.31 1 "
     "0.69; "
     "line 007749 0 0 0.45 0.5 0.24; line 007749 0 1 0.45 0.5 0.24; rect 007749 0.42 0.39 1 0.61; "
     "poly FFB612 0 0.16 0.3 0.5 0 0.84; poly 000000 0 0.25 0.22 0.5 0 0.75"},
    {"egy", "h CE1126 FFFFFF 000000; eagle C09300 0.5 0.5 0.3"},
    {"tun",
     "rect E70013 0 0 1 1; disc FFFFFF 0.5 0.5 0.3; disc E70013 0.49 0.5 0.22; disc FFFFFF 0.525 0.5 0.18; "
     "star E70013 0.53 0.5 0.12"},
    {"mar", "rect C1272D 0 0 1 1; pentagram 006233 0.5 0.52 0.3 0.06"},
    {"zim",
     "h 319B42 FFD200 DE2010 000000 DE2010 FFD200 319B42; poly 000000 0 0 0.5 0.5 0 1; "
     "poly FFFFFF 0 0.07 0.44 0.5 0 0.93; star DE2010 0.14 0.5 0.18; eagle FFD200 0.14 0.5 0.16"},
};

// Being [[noreturn]] lets callers such as recipeFor end without a return statement. The message
// reads "flag CODE: why".
[[noreturn]] void recipeError(std::string_view code, std::string_view why) {
    throw std::runtime_error("flag " + std::string(code) + ": " + std::string(why));
}

// A linear scan returning a reference into the static table, so the reference stays valid for the
// whole run.
const FlagRecipe& recipeFor(std::string_view code) {
    for (const FlagRecipe& recipe : kFlags)
        if (recipe.code == code) return recipe;
    recipeError(code, "no recipe");
}

// Parts are trimmed of spaces (not tabs), and parts left empty are dropped, so doubled separators,
// a trailing ';' or extra spaces do no harm. For example, "h A ;; v B" split on ';' gives "h A"
// and "v B". Empty input gives an empty vector.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The condition uses <= so that the text after the last separator is read. When the text ends
    // in a separator, the final part is empty and is dropped.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) parts.push_back(part);
        // Steps past the separator. After the last part, end equals size, so start becomes size +
        // 1 and the loop stops.
        start = end + 1;
    }
    return parts;
}

// Exactly six hex digits in either case, with no '#'. This also lets flagColours tell colours
// apart from numbers such as "0.2857".
bool isColour(std::string_view token) {
    if (token.size() != 6) return false;
    return std::all_of(token.begin(), token.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// QColor is given "#RRGGBB". Anything else throws first, so an invalid QColor never reaches the
// painter.
QColor parseColour(std::string_view code, std::string_view token) {
    if (!isColour(token)) recipeError(code, "not a colour: " + std::string(token));
    return QColor(QString::fromLatin1("#") +
                  QString::fromLatin1(token.data(), static_cast<qsizetype>(token.size())));
}

// The arguments of one step, read in order.
class Args {
public:
    // tokens are the step's words after the command. code_ is kept only for error messages.
    Args(std::string_view code, std::vector<std::string_view> tokens)
        : code_(code), tokens_(std::move(tokens)) {}

    bool more() const { return next_ < tokens_.size(); }
    std::size_t left() const { return tokens_.size() - next_; }

    // Throws once the tokens run out, so a step short of arguments fails instead of reading past
    // the end.
    std::string_view token() {
        if (!more()) recipeError(code_, "a step is missing an argument");
        return tokens_[next_++];
    }
    QColor colour() { return parseColour(code_, token()); }
    // The whole token must be a number. "0.5x" parses only 3 of 4 characters and fails. A token
    // that std::stod rejects outright throws, is caught, and falls into the same recipe error
    // through used = 0.
    double number() {
        const std::string text(token());
        std::size_t used = 0;
        double value = 0;
        try {
            value = std::stod(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != text.size()) recipeError(code_, "not a number: " + text);
        return value;
    }
    // Rounds to the nearest integer with halves away from zero, so 2.5 gives 3.
    int whole() { return static_cast<int>(std::lround(number())); }
    // run calls this after each step, so stray extra tokens fail instead of being silently
    // ignored.
    void done() const {
        if (more()) recipeError(code_, "a step has too many arguments");
    }

private:
    std::string_view code_;
    std::vector<std::string_view> tokens_;
    // Index of the next unread token; it only moves forward.
    std::size_t next_ = 0;
};

// Silhouettes in a box from -1 to 1 each way, y pointing down.
const std::vector<QPointF> kEagleHalf{
    {0.0, -0.5},   {0.1, -0.72},  {0.3, -0.8},  {0.22, -0.64}, {0.12, -0.52}, {0.28, -0.52},
    {0.72, -0.95}, {0.95, -0.62}, {0.82, -0.5}, {0.95, -0.32}, {0.75, -0.24}, {0.85, -0.08},
    {0.55, 0.04},  {0.28, 0.1},   {0.34, 0.5},  {0.16, 0.44},  {0.2, 0.92},   {0.0, 0.74}};
// The right half of the outline, from the top centre down to the bottom centre. It is mirrored at
// draw time, and the end points sit on x = 0 so the two halves join.
const std::vector<QPointF> kMapleHalf{
    {0.0, -1.0},   {0.18, -0.66}, {0.34, -0.74}, {0.28, -0.24}, {0.58, -0.52}, {0.56, -0.36}, {0.86, -0.42},
    {0.76, -0.16}, {0.9, -0.06},  {0.48, 0.28},  {0.54, 0.44},  {0.08, 0.38},  {0.06, 0.9},   {0.0, 0.9}};
// A complete outline, drawn as is without mirroring.
const std::vector<QPointF> kDragon{
    {-0.98, -0.3},  {-0.8, -0.58},  {-0.62, -0.52}, {-0.56, -0.3},  {-0.36, -0.24},
    {-0.26, -0.92}, {-0.02, -0.52}, {0.16, -0.96},  {0.36, -0.28},  {0.58, -0.22},
    {0.8, -0.6},    {0.98, -0.78},  {0.94, -0.5},   {0.84, -0.1},   {0.66, 0.04},
    {0.6, 0.6},     {0.44, 0.62},   {0.42, 0.2},    {-0.16, 0.2},   {-0.24, 0.62},
    {-0.42, 0.62},  {-0.42, 0.12},  {-0.62, -0.06}, {-0.84, -0.14}, {-0.98, -0.12}};
// Flat top at y = -1, tapering to a point at the bottom centre (0, 1).
const std::vector<QPointF> kShield{{-0.8, -1.0}, {0.8, -1.0},  {0.8, 0.1}, {0.6, 0.62},
                                   {0.0, 1.0},   {-0.6, 0.62}, {-0.8, 0.1}};
// Flat base at y = 0.5, with three peaks along the top.
const std::vector<QPointF> kCrown{{-1.0, 0.5}, {-1.0, -0.6}, {-0.5, -0.1}, {0.0, -0.8},
                                  {0.5, -0.1}, {1.0, -0.6},  {1.0, 0.5}};

// Appends the half in reverse with x negated, so the outline runs down the right side and back up
// the left. For example, {(0,-1),(0.18,-0.66)} becomes
// {(0,-1),(0.18,-0.66),(-0.18,-0.66),(-0,-1)}. Points on x = 0 appear twice, which only adds
// zero-length edges.
std::vector<QPointF> mirrored(const std::vector<QPointF>& half) {
    std::vector<QPointF> whole(half);
    for (auto it = half.rbegin(); it != half.rend(); ++it) whole.emplace_back(-it->x(), it->y());
    return whole;
}

// Makes 2 × points vertices π/points apart, alternating outer and inner radius. The first vertex
// is at -π/2, which points straight up because y grows downward. With 5 points the outer tips fall
// at -90°, -18°, 54° and so on.
QPolygonF starPolygon(QPointF centre, double outer, double inner, int points) {
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double radius = i % 2 == 0 ? outer : inner;
        polygon << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    return polygon;
}

// Holds a QPainter on the caller's image for its lifetime. Painting ends only when it is
// destroyed. The default pen is NoPen, and every stroking step restores it, so later fills get no
// outline.
class FlagPainter {
public:
    // w_ and h_ are read once here. Antialiasing is on, so only whole-pixel rectangles keep hard
    // edges.
    FlagPainter(std::string_view code, QImage& image)
        : code_(code), painter_(&image), w_(image.width()), h_(image.height()) {
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setPen(Qt::NoPen);
    }

    // Steps run in order, so later ones paint over earlier ones; this is how emblems go on top of
    // stripes. splitOn drops empty parts, so every step has at least one token for front().
    void run(std::string_view steps) {
        for (std::string_view step : splitOn(steps, ';')) {
            std::vector<std::string_view> tokens = splitOn(step, ' ');
            const std::string_view command = tokens.front();
            tokens.erase(tokens.begin());
            Args args(code_, std::move(tokens));
            perform(command, args);
            // Checked after perform, which reads optional trailing arguments through more(), so
            // only tokens left after that are rejected.
            args.done();
        }
    }

private:
    // at scales each axis separately. size uses the height alone, so a radius of 0.25 is the same
    // number of pixels across and down on a non-square flag.
    QPointF at(double x, double y) const { return {x * w_, y * h_}; }
    double size(double s) const { return s * h_; }
    // The named locals fix x as the first token read. The evaluation order of arguments inside a
    // single call is unspecified.
    QPointF point(Args& args) const {
        const double x = args.number();
        const double y = args.number();
        return at(x, y);
    }

    // Each edge is rounded separately, so neighbouring stripes share the same pixel edge with no
    // gap or overlap. For example, x 0.4 on a 40-pixel width gives column 16.
    void fillRect(const QColor& colour, double x0, double y0, double x1, double y1) {
        // Stripes and crosses are snapped to whole pixels so they stay crisp.
        const int left = static_cast<int>(std::lround(x0 * w_));
        const int top = static_cast<int>(std::lround(y0 * h_));
        const int right = static_cast<int>(std::lround(x1 * w_));
        const int bottom = static_cast<int>(std::lround(y1 * h_));
        painter_.fillRect(QRect(left, top, right - left, bottom - top), colour);
    }

    // A weight is one digit from 1 to 9 after '*'. "h 9E3039*2 FFFFFF*1 9E3039*2" has a total of
    // 5, giving bands 0–0.4, 0.4–0.6 and 0.6–1. On 18 rows those are rows 0–7, 7–11 and 11–18,
    // since 7.2 rounds to 7 and 10.8 to 11.
    void stripes(Args& args, bool horizontal) {
        std::vector<std::pair<QColor, double>> bands;
        double total = 0;
        while (args.more()) {
            const std::string_view token = args.token();
            const std::size_t star = token.find('*');
            double weight = 1;
            if (star != std::string_view::npos) {
                weight = static_cast<double>(token.back() - '0');
                // Requires exactly one character after '*'. A non-digit there gives a weight
                // outside 1–9 and is rejected too.
                if (star + 2 != token.size() || weight < 1 || weight > 9)
                    recipeError(code_, "bad stripe width");
            }
            // With no '*', star is npos and substr keeps the whole token.
            bands.emplace_back(parseColour(code_, token.substr(0, star)), weight);
            total += weight;
        }
        // This also keeps total above zero before it divides the fractions.
        if (bands.empty()) recipeError(code_, "stripes without colours");
        double from = 0;
        for (const auto& [colour, weight] : bands) {
            // The fractions are accumulated, so the last band ends at 1 up to floating error,
            // which the rounding in fillRect absorbs.
            const double to = from + weight / total;
            if (horizontal)
                fillRect(colour, 0, from, 1, to);
            else
                fillRect(colour, from, 0, to, 1);
            from = to;
        }
    }

    // Scales the -1..1 unit box so the shape is height (a fraction of the flag height) tall,
    // centred on (x, y). Height 0.5 on 18 rows gives a scale of 4.5 and a shape 9 pixels tall. The
    // brush is left set to colour.
    void fillShape(const QColor& colour, const std::vector<QPointF>& unit, double x, double y,
                   double height) {
        const double scale = size(height) / 2;
        const QPointF centre = at(x, y);
        QPolygonF polygon;
        for (const QPointF& p : unit) polygon << centre + p * scale;
        painter_.setBrush(colour);
        painter_.drawPolygon(polygon);
    }

    // The width is a fraction of the flag height. FlatCap stops the band exactly at its end
    // points, and a corner-to-corner band is cut off by the image edge.
    void band(const QColor& colour, QPointF from, QPointF to, double width) {
        painter_.setPen(QPen(colour, size(width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter_.drawLine(from, to);
        painter_.setPen(Qt::NoPen);
    }

    // The clip keeps the diagonals inside the box, and save/restore undoes both the clip and the
    // pens set by stroke. Its colours are fixed here rather than taken from the recipe. White is
    // drawn under red, and the diagonals before the upright cross so the cross covers them.
    void unionJack(double x0, double y0, double x1, double y1) {
        const QRectF box(at(x0, y0), at(x1, y1));
        painter_.save();
        painter_.setClipRect(box);
        painter_.fillRect(box, QColor("#012169"));
        // For example, box 0 0 0.5 0.5 on an 18-pixel-high flag is 9 pixels high, so unit is 0.3
        // and a white diagonal is 1.8 pixels wide.
        const double unit = box.height() / 30;  // the flag's own 60 x 30 grid
        auto stroke = [&](const QColor& colour, double width, QPointF a, QPointF b) {
            painter_.setPen(QPen(colour, width * unit, Qt::SolidLine, Qt::FlatCap));
            painter_.drawLine(a, b);
        };
        const QColor white("#FFFFFF");
        const QColor red("#C8102E");
        stroke(white, 6, box.topLeft(), box.bottomRight());
        stroke(white, 6, box.bottomLeft(), box.topRight());
        stroke(red, 2, box.topLeft(), box.bottomRight());
        stroke(red, 2, box.bottomLeft(), box.topRight());
        const QPointF mid = box.center();
        stroke(white, 10, {box.left(), mid.y()}, {box.right(), mid.y()});
        stroke(white, 10, {mid.x(), box.top()}, {mid.x(), box.bottom()});
        stroke(red, 6, {box.left(), mid.y()}, {box.right(), mid.y()});
        stroke(red, 6, {mid.x(), box.top()}, {mid.x(), box.bottom()});
        painter_.restore();
    }

    // Fills the whole image, so earlier steps are covered. The outline is set on half-pixel
    // coordinates so the 1-pixel pen lands on the outermost pixels, and the code is centred in
    // upper case. The pen goes back to NoPen; the brush is left as NoBrush, and later filling
    // steps set their own brush.
    void label() {
        painter_.fillRect(QRect(0, 0, w_, h_), QColor("#D8D8D8"));
        painter_.setPen(QPen(QColor("#8A8A8A"), 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRectF(0.5, 0.5, w_ - 1, h_ - 1));
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setPixelSize(9);
        painter_.setFont(font);
        painter_.setPen(QColor("#505050"));
        painter_.drawText(QRect(0, 0, w_, h_), Qt::AlignCenter,
                          QString::fromLatin1(code_.data(), static_cast<qsizetype>(code_.size())).toUpper());
        painter_.setPen(Qt::NoPen);
    }

    // Commands are matched exactly, and each branch reads its arguments in the order the grammar
    // above lists them.
    void perform(std::string_view command, Args& args) {
        if (command == "h" || command == "v") {
            stripes(args, command == "h");
        } else if (command == "rect") {
            const QColor c = args.colour();
            // The initialisers of one declaration run in order, so the tokens are read as x0, y0,
            // x1, y1.
            const double x0 = args.number(), y0 = args.number(), x1 = args.number(), y1 = args.number();
            fillRect(c, x0, y0, x1, y1);
        } else if (command == "nordic") {
            const QColor field = args.colour();
            const QColor cross = args.colour();
            painter_.fillRect(QRect(0, 0, w_, h_), field);
            // The upright sits at about a third of the length; the arms are
            // four pixels on an eighteen-pixel flag, an inner cross two.
            const int arm = std::max(2, h_ * 2 / 9);
            const int left = w_ * 11 / 35;
            const int top = (h_ - arm) / 2;
            painter_.fillRect(QRect(left, 0, arm, h_), cross);
            painter_.fillRect(QRect(0, top, w_, arm), cross);
            if (args.more()) {
                const QColor inner = args.colour();
                // An arm of 4 gives a thin cross 2 pixels wide, offset by 1 so it sits centred in
                // the outer one.
                const int thin = arm / 2;
                painter_.fillRect(QRect(left + (arm - thin) / 2, 0, thin, h_), inner);
                painter_.fillRect(QRect(0, top + (arm - thin) / 2, w_, thin), inner);
            }
        } else if (command == "cross") {
            const QColor c = args.colour();
            const double t = args.number();
            // Turns half of t (a fraction of the height) into a fraction of the width, so both
            // arms are equally thick in pixels. On a 30 × 18 flag, t = 0.22 gives half = 0.066.
            const double half = t * h_ / 2 / w_;
            fillRect(c, 0.5 - half, 0, 0.5 + half, 1);
            fillRect(c, 0, 0.5 - t / 2, 1, 0.5 + t / 2);
        } else if (command == "plus") {
            const QColor c = args.colour();
            const QPointF centre = point(args);
            const double s = size(args.number());
            painter_.setBrush(c);
            // Each arm is s long and s/3 thick, and the two overlap in the centre square.
            painter_.drawRect(QRectF(centre.x() - s / 6, centre.y() - s / 2, s / 3, s));
            painter_.drawRect(QRectF(centre.x() - s / 2, centre.y() - s / 6, s, s / 3));
        } else if (command == "line") {
            const QColor c = args.colour();
            const QPointF a = point(args);
            const QPointF b = point(args);
            band(c, a, b, args.number());
        } else if (command == "polyline") {
            const QColor c = args.colour();
            const double width = args.number();
            QPolygonF points;
            while (args.left() >= 2) points << point(args);
            painter_.setPen(QPen(c, size(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawPolyline(points);
            painter_.setPen(Qt::NoPen);
        } else if (command == "poly") {
            const QColor c = args.colour();
            QPolygonF points;
            while (args.left() >= 2) points << point(args);
            painter_.setBrush(c);
            painter_.drawPolygon(points);
        } else if (command == "disc" || command == "ring" || command == "pie") {
            const QColor c = args.colour();
            const QPointF centre = point(args);
            const double r = size(args.number());
            const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
            if (command == "disc") {
                painter_.setBrush(c);
                painter_.drawEllipse(box);
            } else if (command == "ring") {
                painter_.setBrush(Qt::NoBrush);
                // The pen is centred on the circle, so the ring reaches half its width both inside
                // and outside r.
                painter_.setPen(QPen(c, size(args.number())));
                painter_.drawEllipse(box);
                painter_.setPen(Qt::NoPen);
            } else {
                // Angles are given in degrees in the recipe. QPainter wants sixteenths of a
                // degree, counted counter-clockwise from three o'clock, so "0 180" fills the upper
                // half.
                const int from = args.whole() * 16;
                const int span = args.whole() * 16;
                painter_.setBrush(c);
                painter_.drawPie(box, from, span);
            }
        } else if (command == "star") {
            const QColor c = args.colour();
            const QPointF centre = point(args);
            const double r = size(args.number());
            // The point count is optional and defaults to 5. Five-point stars get an inner radius
            // of 0.4 r, all others 0.5 r.
            const int points = args.more() ? args.whole() : 5;
            painter_.setBrush(c);
            painter_.drawPolygon(starPolygon(centre, r, r * (points == 5 ? 0.4 : 0.5), points));
        } else if (command == "stars") {
            const QColor c = args.colour();
            const double x0 = args.number(), y0 = args.number(), x1 = args.number(), y1 = args.number();
            const int n = args.whole();
            const double r = size(args.number());
            painter_.setBrush(c);
            for (int i = 0; i < n; ++i) {
                // Stars are spread from the first end point to the last, both included, and a
                // single star goes at the midpoint. Seven stars step t by 1/6.
                const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
                painter_.drawPolygon(starPolygon(at(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t), r, r * 0.4, 5));
            }
        } else if (command == "arcstars") {
            const QColor c = args.colour();
            const QPointF centre = point(args);
            const double radius = size(args.number());
            const int n = args.whole();
            const double a0 = args.number(), a1 = args.number();
            const double r = size(args.number());
            painter_.setBrush(c);
            for (int i = 0; i < n; ++i) {
                // The angle is in degrees, and y is subtracted so angles turn counter-clockwise
                // despite y pointing down. "8 160 20" places eight stars 20° apart over the top of
                // the arc, from left to right.
                const double angle = (a0 + (a1 - a0) * i / (n - 1)) * std::numbers::pi / 180;
                const QPointF p(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
                painter_.drawPolygon(starPolygon(p, r, r * 0.4, 5));
            }
        } else if (command == "dots") {
            const QColor c = args.colour();
            const double x0 = args.number(), y0 = args.number(), x1 = args.number(), y1 = args.number();
            const int nx = args.whole(), ny = args.whole();
            const double r = size(args.number());
            painter_.setBrush(c);
            // Both corners are included. Five columns from 0.04 to 0.36 are 0.08 apart, and r is a
            // radius in height units.
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i)
                    painter_.drawEllipse(at(x0 + (x1 - x0) * i / (nx - 1), y0 + (y1 - y0) * j / (ny - 1)), r,
                                         r);
        } else if (command == "pentagram" || command == "hexagram") {
            const QColor c = args.colour();
            const QPointF centre = point(args);
            const double r = size(args.number());
            painter_.setPen(QPen(c, size(args.number()), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter_.setBrush(Qt::NoBrush);
            // Vertex i of a regular polygon with `of` corners, starting straight up and rotated by
            // turn.
            auto corner = [&](int i, int of, double turn) {
                const double angle = -std::numbers::pi / 2 + turn + i * 2 * std::numbers::pi / of;
                return QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
            };
            if (command == "pentagram") {
                QPolygonF path;
                // Visiting every second vertex (0, 2, 4, 1, 3) draws the five-pointed star as one
                // closed outline.
                for (int i = 0; i < 5; ++i) path << corner(i * 2 % 5, 5, 0);
                painter_.drawPolygon(path);
            } else {
                QPolygonF up, down;
                for (int i = 0; i < 3; ++i) {
                    up << corner(i, 3, 0);
                    // Rotating by π turns the second triangle point-down, and the two triangles
                    // overlap into the six-pointed star.
                    down << corner(i, 3, std::numbers::pi);
                }
                painter_.drawPolygon(up);
                painter_.drawPolygon(down);
            }
            painter_.setPen(Qt::NoPen);
        } else if (command == "sun") {
            const QColor c = args.colour();
            const QPointF centre = point(args);
            const double r = size(args.number());
            const int rays = args.whole();
            const double length = args.number();
            // A positive length ends each ray at length × r from the centre. A length of 0 sends
            // rays 2 × (w_ + h_) away, past every edge. spread is each ray's half-angle: with 8
            // rays and length 0 it is π/8 × 0.35, about 0.137 radians.
            const double reach = length > 0 ? r * length : 2.0 * (w_ + h_);
            const double spread =
                length > 0 ? std::numbers::pi / rays * 0.45 : std::numbers::pi / rays * 0.35;
            painter_.setBrush(c);
            for (int i = 0; i < rays; ++i) {
                const double angle = i * 2 * std::numbers::pi / rays;
                QPolygonF ray;
                ray << centre +
                           QPointF(r * 0.6 * std::cos(angle - spread), r * 0.6 * std::sin(angle - spread))
                    << centre + QPointF(reach * std::cos(angle), reach * std::sin(angle))
                    << centre +
                           QPointF(r * 0.6 * std::cos(angle + spread), r * 0.6 * std::sin(angle + spread));
                // A positive length gives a narrow triangle whose base lies at 0.6 r, inside the
                // disc drawn afterwards.
                if (length == 0) {  // rays widening to the edge, like the arms of a fan
                    ray.clear();
                    ray << centre
                        << centre +
                               QPointF(reach * std::cos(angle - spread), reach * std::sin(angle - spread))
                        << centre +
                               QPointF(reach * std::cos(angle + spread), reach * std::sin(angle + spread));
                }
                painter_.drawPolygon(ray);
            }
            // Drawn after the rays so the disc covers their bases.
            painter_.drawEllipse(centre, r, r);
        } else if (command == "shield") {
            const QColor c = args.colour();
            const double x = args.number(), y = args.number(), height = args.number();
            // With a border colour, the full shape is filled in that colour, then the main colour
            // is filled at 72% of the height on the same centre, leaving a rim. A height of 0.34
            // gives an inner height of about 0.245.
            if (args.more()) {
                const QColor border = args.colour();
                fillShape(border, kShield, x, y, height);
                fillShape(c, kShield, x, y, height * 0.72);
            } else {
                fillShape(c, kShield, x, y, height);
            }
        } else if (command == "dcross") {
            const QColor c = args.colour();
            const QPointF centre = point(args);
            const double s = size(args.number());
            painter_.setBrush(c);
            // The upright is 0.18 s wide and s tall, centred on the point. The upper bar (0.52 s)
            // is shorter than the lower one (0.76 s).
            painter_.drawRect(QRectF(centre.x() - s * 0.09, centre.y() - s / 2, s * 0.18, s));
            painter_.drawRect(QRectF(centre.x() - s * 0.26, centre.y() - s * 0.26, s * 0.52, s * 0.15));
            painter_.drawRect(QRectF(centre.x() - s * 0.38, centre.y() + s * 0.02, s * 0.76, s * 0.17));
        } else if (command == "crown" || command == "eagle" || command == "dragon" || command == "maple") {
            const QColor c = args.colour();
            const double x = args.number(), y = args.number(), height = args.number();
            if (command == "crown") fillShape(c, kCrown, x, y, height);
            // The eagle and the maple leaf are mirrored from their half outlines on every draw.
            if (command == "eagle") fillShape(c, mirrored(kEagleHalf), x, y, height);
            if (command == "dragon") fillShape(c, kDragon, x, y, height);
            if (command == "maple") fillShape(c, mirrored(kMapleHalf), x, y, height);
        } else if (command == "chain") {
            const QColor c = args.colour();
            const double x0 = args.number(), y0 = args.number(), x1 = args.number(), y1 = args.number();
            const int n = args.whole();
            painter_.setBrush(c);
            // The column is cut into n equal steps. Each lozenge touches the box sides at its
            // mid-height and its neighbours at its tips. Four links from 0.02 to 0.98 are 0.24
            // tall each.
            const double step = (y1 - y0) / n;
            for (int i = 0; i < n; ++i) {
                const double top = y0 + step * i;
                QPolygonF lozenge;
                lozenge << at((x0 + x1) / 2, top) << at(x1, top + step / 2) << at((x0 + x1) / 2, top + step)
                        << at(x0, top + step / 2);
                painter_.drawPolygon(lozenge);
            }
        } else if (command == "jack") {
            const double x0 = args.number(), y0 = args.number(), x1 = args.number(), y1 = args.number();
            unionJack(x0, y0, x1, y1);
        } else if (command == "checks") {
            const QColor first = args.colour();
            const QColor second = args.colour();
            const double x0 = args.number(), y0 = args.number(), x1 = args.number(), y1 = args.number();
            const int nx = args.whole(), ny = args.whole();
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    // Cells come from exact fractions and are not snapped to pixels. Cells where i
                    // + j is even get the first colour, so the top-left cell always does.
                    const QRectF cell(at(x0 + (x1 - x0) * i / nx, y0 + (y1 - y0) * j / ny),
                                      at(x0 + (x1 - x0) * (i + 1) / nx, y0 + (y1 - y0) * (j + 1) / ny));
                    painter_.fillRect(cell, (i + j) % 2 == 0 ? first : second);
                }
        } else if (command == "label") {
            label();
        } else {
            recipeError(code_, "unknown step " + std::string(command));
        }
    }

    std::string_view code_;
    QPainter painter_;
    int w_;
    int h_;
};

// The default size comes from kFlagWidth and kFlagHeight. The image starts white, so anything no
// step covers stays white.
QImage blankFlag(int width = kFlagWidth, int height = kFlagHeight) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

}  // namespace

// An unknown code throws before any image is made. The inner scope destroys the FlagPainter,
// ending the painting, before the image is converted to a format without alpha.
QImage drawFlag(std::string_view code, int width, int height) {
    const FlagRecipe& recipe = recipeFor(code);
    QImage image = blankFlag(width, height);
    {
        FlagPainter painter(code, image);
        painter.run(recipe.steps);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// Always the default size, and no recipe is used. Antialiasing is left off, so the border falls on
// whole pixels.
QImage drawNoTeamFlag() {
    QImage image = blankFlag();
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor("#9C9C9C"));
    painter.setPen(QColor("#6E6E6E"));
    // The outline of a QRect covers one pixel more on the right and bottom, so shrinking it by one
    // keeps the border inside the image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor("#EDEDED"));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("n/a"));
    // Painting is ended before the conversion.
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// Returns each distinct colour in the order it first appears in the recipe text. Stripe weights
// are stripped off before the check. Colours fixed inside jack or label are not in the text, so
// they are not listed. For "cze" the result is D7141A, 11457E, then FFFFFF.
std::vector<QColor> flagColours(std::string_view code) {
    std::vector<QColor> colours;
    std::vector<QColor> plain;  // white and black go last: every stadium has them
    for (std::string_view step : splitOn(recipeFor(code).steps, ';')) {
        for (std::string_view token : splitOn(step, ' ')) {
            const std::string_view bare = token.substr(0, token.find('*'));
            if (!isColour(bare)) continue;
            const QColor colour = parseColour(code, bare);
            // Only the exact upper-case spellings are sent to the plain list.
            std::vector<QColor>& into = (bare == "FFFFFF" || bare == "000000") ? plain : colours;
            // Duplicates are found by QColor equality, so a colour repeated across steps is listed
            // once.
            if (std::find(into.begin(), into.end(), colour) == into.end()) into.push_back(colour);
        }
    }
    colours.insert(colours.end(), plain.begin(), plain.end());
    return colours;
}

}  // namespace balvorin::gamefolder
