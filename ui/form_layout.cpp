#include "ui/form_layout.h"

#include "window_model/run_report.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace stablematch {

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int FormWidthTwips = 10305;
constexpr int FormHeightTwips = 9045;
constexpr int RightPanelTwips = 6600; // the controls take the window from here rightwards
constexpr int GapTwips = 120;
constexpr int SmallestResultsTwips = 2400;
constexpr int SmallestHeightTwips = 3600;

struct Place {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    const char* widest; // the widest text the control must show, when not its caption
};

constexpr std::array Places{
    Place{"Label1", 3480, 120, 3855, 255, nullptr},
    Place{"Label2", 7560, 600, 1455, 375, nullptr},
    Place{"Text1", 9480, 600, 495, 375, "119"},
    Place{"Label3", 7080, 1200, 2295, 375, nullptr},
    Place{"Text2", 9480, 1200, 495, 375, "100"},
    Place{"Label10", 6600, 2280, 2055, 255, nullptr},
    Place{"Label4", 6600, 2640, 2535, 375, nullptr},
    Place{"Label5", 9360, 2640, 825, 255, "32767"},
    Place{"Label6", 6600, 3000, 2535, 495, nullptr},
    Place{"Label7", 9360, 3000, 825, 375, "32767"},
    Place{"Command1", 7440, 3720, 1095, 375, nullptr},
    Place{"Command3", 8880, 3720, 1095, 375, nullptr},
    Place{"Command2", 8880, 4200, 1095, 375, nullptr},
    Place{"Label8", 1320, 3720, 735, 375, nullptr},
    Place{"Label9", 6720, 5160, 3255, 495, nullptr},
    Place{"Text3", 6720, 5760, 2055, 375, nullptr},
    Place{"Command4", 9000, 5760, 975, 375, nullptr},
    // Added below the file name, in room the panel had free: how stable each method's final
    // matching is.
    Place{"StabilityTitle", 6600, 6840, 3375, 255, nullptr},
    Place{"OurStability", 6600, 7200, 3375, 255, nullptr}, // see widestText
    Place{"GsStability", 6600, 7560, 3375, 255, nullptr},
    // Added for files and help, also in free room: a file chooser and Save instance under
    // the file name, what was written where at the bottom, help in the top right corner.
    Place{"BrowseButton", 6720, 6240, 1215, 375, nullptr},
    Place{"SaveInstanceButton", 8040, 6240, 1935, 375, nullptr},
    Place{"StatusLine", 6600, 7920, 3375, 735, nullptr},
    Place{"HelpButton", 9600, 120, 375, 375, nullptr},
    // Beside PAUSE, under RUN: ends a run and keeps the window.
    Place{"StopButton", 7440, 4200, 1095, 375, nullptr},
    // The Examples chooser, in the free room of the buttons' column above the data file.
    Place{"ExamplesButton", 8880, 4680, 1095, 375, nullptr},
    // Beside it, under STOP: the instance editor.
    Place{"EditInstanceButton", 7440, 4680, 1095, 375, nullptr},
};

QString captionOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return {};
}

// The widest text the control must show: the place's sample, its caption, or for the verdicts
// the longest one in the language the window shows them in.
QString widestText(const QWidget& control, const Place& place)
{
    const std::string_view name(place.name);
    if (name == "OurStability" || name == "GsStability")
        return QString::fromStdString(
            verdictText(name == "OurStability" ? CountLabel::OurAlgorithm : CountLabel::GaleShapley, 10000));
    return place.widest != nullptr ? QString::fromLatin1(place.widest) : captionOf(control);
}

// The scale at which the control's text fits: on one line, or on two where the control is
// tall enough for two lines of the old font.
double scaleToFit(const QWidget& control, const Place& place)
{
    const QString text = widestText(control, place);
    const QFontMetrics metrics = control.fontMetrics();
    const bool framed = qobject_cast<const QLineEdit*>(&control) != nullptr
                        || qobject_cast<const QAbstractButton*>(&control) != nullptr;
    const double padding = framed ? 14.0 : 2.0;
    const int lines = place.height >= 495 ? 2 : 1;
    const double width = place.width / double(TwipsPerPixel);
    const double height = place.height / double(TwipsPerPixel);
    // Wrapped text never fills its lines perfectly; leave a tenth for the ragged edge.
    const double fill = lines == 1 ? 1.0 : 0.9;
    const double forWidth = text.isEmpty() ? 0.0 : (metrics.horizontalAdvance(text) + padding) / (width * lines * fill);
    const double forHeight = (metrics.height() * lines + (framed ? 6.0 : 0.0)) / height;
    return std::max(forWidth, forHeight);
}

} // namespace

FormLayout::FormLayout(const QWidget& form)
{
    for (const Place& place : Places) {
        if (const auto* control = form.findChild<QWidget*>(QString::fromLatin1(place.name)))
            m_scale = std::max(m_scale, scaleToFit(*control, place));
    }
    m_scale = std::ceil(m_scale * 20.0) / 20.0;
}

int FormLayout::pixels(int twips) const { return static_cast<int>(std::lround(twips * m_scale / TwipsPerPixel)); }

int FormLayout::formWidth() const { return pixels(FormWidthTwips); }

int FormLayout::formHeight() const { return pixels(FormHeightTwips); }

int FormLayout::minimumWidth() const { return pixels(FormWidthTwips - RightPanelTwips + SmallestResultsTwips); }

int FormLayout::minimumHeight() const { return pixels(SmallestHeightTwips); }

int FormLayout::scrollRange(int windowHeight) const { return std::max(0, formHeight() - windowHeight); }

void FormLayout::place(QWidget& form, QWidget& results, int offset) const
{
    // Everything right of the panel's edge moves with the right edge of the window.
    const int shift = form.width() - formWidth();
    for (const Place& place : Places) {
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(place.name));
        if (control == nullptr)
            continue;
        int left = pixels(place.left);
        if (place.left >= RightPanelTwips)
            left += shift;
        else if (place.name == Places[0].name) // the title keeps its place near the middle
            left = static_cast<int>(form.width() * (place.left + place.width / 2.0) / FormWidthTwips) - pixels(place.width) / 2;
        control->setGeometry(left, pixels(place.top) - offset, pixels(place.width), pixels(place.height));
    }
    const int top = pixels(Places[0].top + Places[0].height + GapTwips);
    const int gap = pixels(GapTwips);
    results.setGeometry(gap, top, pixels(RightPanelTwips) + shift - 2 * gap, form.height() - top - gap);
}

} // namespace stablematch
