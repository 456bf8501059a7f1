/*
 * Implements the screen fields. Each field registers itself with its screen when built. The test
 * driver reaches the fields by property name through property and setProperty: each kind answers
 * its own properties and hands the rest to Field, so an unknown name comes back as nullopt or
 * false. Numbers go to and from decimal text, and a failure names the field as "screen.field". A
 * picture is checked through the game's host before it is kept, and each timer registers with the
 * game's scheduler and takes its due time from it.
 */
#include "app/fields.h"

#include <charconv>

#include "app/decimal.h"
#include "app/failure.h"
#include "app/game.h"
#include "app/screen.h"

namespace balvorin {
namespace {

// Gives the same two words parseBool accepts, so a flag read through property can be written back
// unchanged.
std::string boolText(bool b) {
    return b ? "true" : "false";
}

std::optional<bool> parseBool(std::string_view v) {
    if (v == "true") return true;
    if (v == "false") return false;
    return std::nullopt;
}

// The whole text must be the number: "12x", " 12" and the empty text all give nullopt, and a
// leading minus is accepted.
std::optional<int> parseInt(std::string_view v) {
    int out = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return out;
}

// Converts twips back to whole pixels with integer division: left 150 gives "10", and 20 twips
// gives "1".
std::string geometryText(const Rect& r) {
    return std::to_string(r.left / kTwipsPerPixel) + " " + std::to_string(r.top / kTwipsPerPixel) + " " +
           std::to_string(r.width / kTwipsPerPixel) + " " + std::to_string(r.height / kTwipsPerPixel);
}

// Expects three comma-separated parts, each 0 to 255, as "255,128,0". The third part takes the
// rest of the text, so "1,2,3,4" fails when "3,4" does not parse.
std::optional<Rgb> parseRgb(std::string_view v) {
    Rgb c;
    int* parts[] = {&c.r, &c.g, &c.b};
    for (int i = 0; i < 3; ++i) {
        std::size_t comma = i < 2 ? v.find(',') : v.size();
        if (comma == std::string_view::npos) return std::nullopt;
        auto n = parseInt(v.substr(0, comma));
        if (!n || *n < 0 || *n > 255) return std::nullopt;
        *parts[i] = *n;
        v = i < 2 ? v.substr(comma + 1) : std::string_view{};
    }
    return c;
}

}  // namespace

void familyIndexFailure(int n) {
    throw GameFailure("Pole s číslem " + std::to_string(n) + " neexistuje.");
}

// ---- Field ----

Field::Field(Screen& screen, std::string name, FieldKind kind, Rect at, bool visible, bool enabled)
    : at_(at), screen_(screen), name_(std::move(name)), kind_(kind), visible_(visible), enabled_(enabled) {
    // The screen gets the pointer while the subclass is still being built, so it must not use the
    // field yet.
    screen_.add(this);
}

void Field::traceEvent(std::string_view event) const {
    const Game& game = screen_.game();
    // The trace line is only built when tracing is on, so an untraced game pays nothing for it.
    if (game.tracing()) game.trace("> " + qualifiedName() + std::string(event));
}

std::string Field::qualifiedName() const {
    return screen_.name() + "." + name_;
}

std::optional<std::string> Field::property(std::string_view prop) const {
    if (prop == "visible") return boolText(visible_);
    if (prop == "enabled") return boolText(enabled_);
    // Geometry is given in pixels, but left and width below are given in raw twips.
    if (prop == "geometry") return geometryText(at_);
    if (prop == "left") return std::to_string(at_.left);
    if (prop == "width") return std::to_string(at_.width);
    return std::nullopt;
}

bool Field::setProperty(std::string_view prop, std::string_view value) {
    if (prop == "visible" || prop == "enabled") {
        auto b = parseBool(value);
        if (!b) return false;
        (prop == "visible" ? visible_ : enabled_) = *b;
        return true;
    }
    return false;
}

// ---- Label ----

Label::Label(Screen& screen, std::string name, LabelDesign design)
    : Field(screen, std::move(name), FieldKind::Label, design.at, design.visible, design.enabled),
      design_(std::move(design)),
      caption_(design_.caption),
      colour_(design_.colour) {}

double Label::number() const {
    // The qualified name goes into any failure, so a bad caption points at its field.
    return toNumber(caption_, qualifiedName());
}
void Label::setNumber(double value) {
    caption_ = toText(value, qualifiedName());
}

std::optional<std::string> Label::property(std::string_view prop) const {
    if (prop == "caption" || prop == "text") return caption_;
    if (prop == "color")
        return std::to_string(colour_.r) + "," + std::to_string(colour_.g) + "," + std::to_string(colour_.b);
    return Field::property(prop);
}

bool Label::setProperty(std::string_view prop, std::string_view value) {
    if (prop == "caption" || prop == "text") {
        caption_ = std::string(value);
        return true;
    }
    if (prop == "color") {
        auto c = parseRgb(value);
        if (c) colour_ = *c;
        return c.has_value();
    }
    return Field::setProperty(prop, value);
}

// ---- Frame ----

Frame::Frame(Screen& screen, std::string name, FrameDesign design)
    : Field(screen, std::move(name), FieldKind::Frame, design.at, design.visible, true),
      design_(std::move(design)),
      caption_(design_.caption) {}

std::optional<std::string> Frame::property(std::string_view prop) const {
    if (prop == "caption" || prop == "text") return caption_;
    return Field::property(prop);
}

bool Frame::setProperty(std::string_view prop, std::string_view value) {
    if (prop == "caption" || prop == "text") {
        caption_ = std::string(value);
        return true;
    }
    return Field::setProperty(prop, value);
}

// ---- TextField ----

TextField::TextField(Screen& screen, std::string name, std::string text)
    : Field(screen, std::move(name), FieldKind::Text, {}, false, true), text_(std::move(text)) {}

void TextField::setText(std::string text) {
    // Writing the value already there runs no handler, so a handler that rewrites its own field
    // with the same text does not run again.
    if (text == text_) return;
    text_ = std::move(text);
    // The text is stored before the handler runs, so the handler reads the new value.
    if (!onChange_) return;
    traceEvent("_Change");
    onChange_();
}

double TextField::number() const {
    return toNumber(text_, qualifiedName());
}
void TextField::setNumber(double value) {
    setText(toText(value, qualifiedName()));
}
void TextField::advance() {
    // Takes the floor first: "3.7" becomes "4" and "-0.5" becomes "0".
    setNumber(whole(number()) + 1);
}

std::optional<std::string> TextField::property(std::string_view prop) const {
    if (prop == "caption" || prop == "text") return text_;
    return Field::property(prop);
}

bool TextField::setProperty(std::string_view prop, std::string_view value) {
    if (prop == "caption" || prop == "text") {
        setText(std::string(value));
        return true;
    }
    return Field::setProperty(prop, value);
}

// ---- Picture ----

Picture::Picture(Screen& screen, std::string name, PictureDesign design)
    : Field(screen, std::move(name), FieldKind::Picture, design.at, design.visible, design.enabled) {
    // Only "images/" paths are checked on disk. Anything else, such as a "design:" name the front
    // end draws, is kept as it is.
    if (design.picture.starts_with("images/"))
        load(design.picture);
    else
        picture_ = std::move(design.picture);
}

void Picture::load(const std::string& path) {
    Game& game = screen().game();
    // The check uses the path resolved under the game folder, but the field keeps the relative
    // path.
    if (game.host().pictureReadable(game.path(path))) {
        picture_ = path;
    } else {
        picture_.clear();
        game.host().warn("Obrázek " + path + " chybí nebo jej nelze přečíst.");
    }
}

std::optional<std::string> Picture::property(std::string_view prop) const {
    if (prop == "picture") return picture_;
    return Field::property(prop);
}

bool Picture::setProperty(std::string_view prop, std::string_view value) {
    if (prop == "picture") {
        // An empty value clears the picture without a warning. Any other value goes through load
        // and may warn.
        if (value.empty())
            picture_.clear();
        else
            load(std::string(value));
        return true;
    }
    if (prop == "left") {
        auto n = parseInt(value);
        // A left value that does not parse leaves the position unchanged.
        if (n) at_.left = *n;
        return n.has_value();
    }
    return Field::setProperty(prop, value);
}

// ---- Shape, Line ----

Shape::Shape(Screen& screen, std::string name, ShapeDesign design)
    : Field(screen, std::move(name), FieldKind::Shape, design.at, design.visible, true), design_(design) {}

bool Shape::setProperty(std::string_view prop, std::string_view value) {
    if (prop == "width") {
        auto n = parseInt(value);
        if (n) at_.width = *n;
        return n.has_value();
    }
    return Field::setProperty(prop, value);
}

namespace {
// Turns the end points into a rectangle: (100,50) to (20,80) gives left 20, top 50, width 80 and
// height 30.
Rect lineBounds(const LineDesign& d) {
    int left = std::min(d.x1, d.x2), top = std::min(d.y1, d.y2);
    return {left, top, std::max(d.x1, d.x2) - left, std::max(d.y1, d.y2) - top};
}
}  // namespace

Line::Line(Screen& screen, std::string name, LineDesign design)
    : Field(screen, std::move(name), FieldKind::Line, lineBounds(design), design.visible, true),
      design_(design) {}

// ---- Timer ----

Timer::Timer(Screen& screen, std::string name, int interval, bool on)
    : Field(screen, std::move(name), FieldKind::Timer, {}, false, true),
      scheduler_(screen.game().scheduler()),
      interval_(interval),
      step_(interval == 1 && !on) {
    // The timer registers before setOn, because arming reads the scheduler's current time.
    scheduler_.add(this);
    setOn(on);
}

void Timer::arm() {
    // The timer falls due one interval after now. Each arming also draws a new sequence number
    // from the scheduler.
    due_ = scheduler_.now() + interval_;
    sequence_ = scheduler_.nextSequence();
}

void Timer::setOn(bool on) {
    // Only a switch from off to on arms the timer, so repeating setOn(true) does not push back a
    // pending due time.
    if (on && !on_) arm();
    on_ = on;
}

void Timer::setInterval(int ms) {
    // Values below 1 become 1, so 0 or -5 gives 1. A running timer is re-armed and counts its new
    // interval from now.
    interval_ = ms < 1 ? 1 : ms;
    if (on_) arm();
}

std::optional<std::string> Timer::property(std::string_view prop) const {
    // A timer's "enabled" is its on flag, not the enabled flag kept by Field.
    if (prop == "enabled") return boolText(on_);
    if (prop == "interval") return std::to_string(interval_);
    return Field::property(prop);
}

bool Timer::setProperty(std::string_view prop, std::string_view value) {
    if (prop == "enabled") {
        auto b = parseBool(value);
        if (b) setOn(*b);
        return b.has_value();
    }
    if (prop == "interval") {
        auto n = parseInt(value);
        if (n) setInterval(*n);
        return n.has_value();
    }
    return Field::setProperty(prop, value);
}

}  // namespace balvorin
