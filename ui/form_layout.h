#pragma once

class QWidget;

namespace stablematch {

// Places the window's controls as the program has always laid them out, in twips (1/1440
// inch, 15 to a pixel at the usual resolution), scaled so that every caption fits the
// machine's fonts. The controls keep their place against the window's right edge and the
// results area takes whatever room the window gains. A window narrower than the form takes
// the room from the results area; one shorter than the form scrolls the controls up by an
// offset while the results area stays where it is.
class FormLayout {
public:
    // Works out the scale from the form's fonts and its controls' captions.
    explicit FormLayout(const QWidget& form);

    [[nodiscard]] double scale() const { return m_scale; }
    [[nodiscard]] int pixels(int twips) const;
    // The client area's size at this scale: the size the window opens at when the screen has
    // room for it.
    [[nodiscard]] int formWidth() const;
    [[nodiscard]] int formHeight() const;
    // The smallest the window may get: the controls' column beside a narrow results area, and
    // a height at which the controls can still be scrolled through.
    [[nodiscard]] int minimumWidth() const;
    [[nodiscard]] int minimumHeight() const;
    // How far the controls can scroll in a window of this height (0 when they all fit).
    [[nodiscard]] int scrollRange(int windowHeight) const;
    // Positions every control, scrolled up by offset pixels, and the results area for the
    // form's current size.
    void place(QWidget& form, QWidget& results, int offset = 0) const;

private:
    double m_scale = 1.0;
};

} // namespace stablematch
