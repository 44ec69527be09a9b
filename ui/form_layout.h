#pragma once

class QWidget;

namespace stablematch {

// Places the window's controls as the program has always laid them out, in twips (1/1440
// inch, 15 to a pixel at the usual resolution), scaled so that every caption fits the
// machine's fonts. The controls keep their place against the window's right edge and the
// results area takes whatever room the window gains.
class FormLayout {
public:
    // Works out the scale from the form's fonts and its controls' captions.
    explicit FormLayout(const QWidget& form);

    [[nodiscard]] double scale() const { return m_scale; }
    [[nodiscard]] int pixels(int twips) const;
    // The client area's size at this scale, which is also the smallest the window may get.
    [[nodiscard]] int formWidth() const;
    [[nodiscard]] int formHeight() const;
    // Positions every control and the results area for the form's current size.
    void place(QWidget& form, QWidget& results) const;

private:
    double m_scale = 1.0;
};

} // namespace stablematch
