// The kinds of screen field, each with just the properties the game reads
// and writes, plus the design values the front end needs to draw them.
// Positions and sizes are in twips, 15 to a pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balvorin {

class Screen;
class Scheduler;

inline constexpr int kTwipsPerPixel = 15;
constexpr int px(int pixels) {
    return pixels * kTwipsPerPixel;
}

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;  // twips
};

// A rectangle given in pixels of the screen's background picture.
constexpr Rect pixels(int x, int y, int w, int h) {
    return {px(x), px(y), px(w), px(h)};
}

struct Rgb {
    int r = 255, g = 255, b = 255;
    bool operator==(const Rgb&) const = default;
};

namespace colour {
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Green{0, 255, 0};  // a tie's winner, the match speed bar
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb QualificationGreen{0, 128, 0};
inline constexpr Rgb FinalsBlue{0, 0, 128};
inline constexpr Rgb KnockoutRed{192, 0, 0};
inline constexpr Rgb VictoryGrey{64, 64, 64};
}  // namespace colour

enum class FieldKind { Label, Text, Picture, Shape, Line, Frame, Timer };
enum class Align { Left, Center, Right };

class Field {
public:
    Field(Screen& screen, std::string name, FieldKind kind, Rect at, bool visible, bool enabled);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    virtual ~Field() = default;

    const std::string& name() const { return name_; }
    std::string qualifiedName() const;
    Screen& screen() const { return screen_; }
    FieldKind kind() const { return kind_; }
    const Rect& at() const { return at_; }

    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }

    bool isButton() const { return static_cast<bool>(onClick_); }
    void onClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void click() const {
        traceEvent("_Click");
        onClick_();
    }

    // Generic access by property name, for the test driver; nullopt or
    // false when this kind has no such property.
    virtual std::optional<std::string> property(std::string_view prop) const;
    virtual bool setProperty(std::string_view prop, std::string_view value);

protected:
    // One line of the replay trace for a handler of this field: "> match.Label13_Click".
    void traceEvent(std::string_view event) const;

    Rect at_;

private:
    Screen& screen_;
    std::string name_;
    FieldKind kind_;
    bool visible_;
    bool enabled_;
    std::function<void()> onClick_;
};

struct LabelDesign {
    std::string caption{};
    Rect at{};
    Rgb colour = colour::White;
    Align align = Align::Left;
    double points = 8.25;
    bool bold = true;
    bool visible = true;
    bool enabled = true;
    bool backdrop = false;  // a button drawn over a rounded rectangle in the stage colour
    bool middle = false;    // the text centred in the height too, level with the plates beside it
    bool hand = false;      // shows the button cursor though no click is bound to it
};

// A caption label: text, fore colour, enabled and visible flags.
class Label : public Field {
public:
    Label(Screen& screen, std::string name, LabelDesign design);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    double number() const;  // the caption read as a number; a failure names the field
    void setNumber(double value);
    const Rgb& colour() const { return colour_; }
    void setColour(Rgb c) { colour_ = c; }
    const LabelDesign& design() const { return design_; }

    std::optional<std::string> property(std::string_view prop) const override;
    bool setProperty(std::string_view prop, std::string_view value) override;

private:
    LabelDesign design_;
    std::string caption_;
    Rgb colour_;
};

// A hidden text field. Writing a new text runs its change handler inside
// the write, before the writer's next statement: a procedure call.
class TextField : public Field {
public:
    TextField(Screen& screen, std::string name, std::string text);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    double number() const;
    void setNumber(double value);
    // The procedure call: the old value, whole part, plus one.
    void advance();
    void onChange(std::function<void()> handler) { onChange_ = std::move(handler); }

    std::optional<std::string> property(std::string_view prop) const override;
    bool setProperty(std::string_view prop, std::string_view value) override;

private:
    std::string text_;
    std::function<void()> onChange_;
};

struct PictureDesign {
    std::string picture{};  // "images/…" loaded at creation, "design:…" drawn by the front end, or empty
    Rect at{};
    bool visible = true;
    bool enabled = true;
};

// A picture: the path it was loaded from (empty when none), left position,
// visible and enabled flags.
class Picture : public Field {
public:
    Picture(Screen& screen, std::string name, PictureDesign design);

    const std::string& picture() const { return picture_; }
    // Loads a file under the game folder; a missing or unreadable picture
    // leaves the field empty and the game goes on.
    void load(const std::string& path);
    void copyFrom(const Picture& other) { picture_ = other.picture_; }
    int left() const { return at_.left; }
    void setLeft(int twips) { at_.left = twips; }

    std::optional<std::string> property(std::string_view prop) const override;
    bool setProperty(std::string_view prop, std::string_view value) override;

private:
    std::string picture_;
};

enum class ShapeKind { Rectangle, Rounded, Circle };

struct ShapeDesign {
    Rect at{};
    ShapeKind shape = ShapeKind::Rounded;
    std::optional<Rgb> fill{};
    std::optional<Rgb> border{};
    bool visible = true;
};

class Shape : public Field {
public:
    Shape(Screen& screen, std::string name, ShapeDesign design);
    const ShapeDesign& design() const { return design_; }
    int width() const { return at_.width; }
    void setWidth(int twips) { at_.width = twips; }

    bool setProperty(std::string_view prop, std::string_view value) override;

private:
    ShapeDesign design_;
};

struct LineDesign {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
    Rgb colour = colour::White;
    int thickness = 1;  // pixels
    bool visible = true;
};

class Line : public Field {
public:
    Line(Screen& screen, std::string name, LineDesign design);
    const LineDesign& design() const { return design_; }

private:
    LineDesign design_;
};

struct FrameDesign {
    std::string caption{};  // written into the top edge, as a group box's title
    Rect at{};
    Rgb colour = colour::White;
    bool visible = true;
};

// A frame round a group of fields, with a caption in its top edge.
class Frame : public Field {
public:
    Frame(Screen& screen, std::string name, FrameDesign design);
    const FrameDesign& design() const { return design_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }

    std::optional<std::string> property(std::string_view prop) const override;
    bool setProperty(std::string_view prop, std::string_view value) override;

private:
    FrameDesign design_;
    std::string caption_;
};

// A timer: interval in milliseconds and an on flag. One of 1 ms that is off
// at design is a one-shot step: its handler turns it off again.
class Timer : public Field {
public:
    Timer(Screen& screen, std::string name, int interval, bool on);

    bool on() const { return on_; }
    void setOn(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isStep() const { return step_; }
    void onTick(std::function<void()> handler) { onTick_ = std::move(handler); }

    std::optional<std::string> property(std::string_view prop) const override;
    bool setProperty(std::string_view prop, std::string_view value) override;

private:
    friend class Scheduler;
    void arm();
    void tick() {
        if (!onTick_) return;
        traceEvent("_Timer");
        onTick_();
    }

    Scheduler& scheduler_;
    int interval_;
    bool on_ = false;
    bool step_;
    std::int64_t due_ = 0;
    std::uint64_t sequence_ = 0;
    std::function<void()> onTick_;
};

// A numbered family of fields, indexed by the number in its name:
// name[7] is "name7". A family may skip numbers (the event slots 1 to 9 and
// 11 to 19). A number outside the family is a failure, never a read out of
// bounds.
[[noreturn]] void familyIndexFailure(int n);

template <class F>
class Family {
public:
    template <class Make>
    void build(int first, int last, Make make) {
        for (int n = first; n <= last; ++n) add(n, make(n));
    }
    F& operator[](int n) const;
    bool has(int n) const {
        return n >= first_ && n < first_ + static_cast<int>(items_.size()) && items_[index(n)];
    }

private:
    void add(int n, std::unique_ptr<F> item) {
        if (items_.empty()) first_ = n;
        if (n < first_) familyIndexFailure(n);
        if (index(n) >= items_.size()) items_.resize(index(n) + 1);
        items_[index(n)] = std::move(item);
    }
    std::size_t index(int n) const { return static_cast<std::size_t>(n - first_); }

    int first_ = 1;
    std::vector<std::unique_ptr<F>> items_;
};

template <class F>
F& Family<F>::operator[](int n) const {
    if (!has(n)) familyIndexFailure(n);
    return *items_[index(n)];
}

}  // namespace balvorin
