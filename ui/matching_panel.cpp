/*
 * Builds the page that shows one run: a header with the shading chooser and a two-line caption, a
 * why-line, a splitter with the grid or pairs view above the blocking chart, and a bottom row with
 * the view chooser, replay slider, Play button and speed. runStarted resets it and follow() draws
 * the live trace, holding back the chart. runEnded builds a replay from the shared record, after
 * which the slider drives showFrame. Keys on the grid, pairs view and slider move the slider
 * through eventFilter, and the play timer steps it. Choosing the shading and drawing the chart
 * need the page on screen, so while it is hidden they are put off and done in showEvent.
 */
#include "ui/matching_panel.h"

#include "analysis/matching_costs.h"
#include "ui/blocking_chart.h"
#include "ui/elided_label.h"
#include "ui/matching_grid.h"
#include "ui/pairs_view.h"
#include "ui/space_plays.h"
#include "window_model/people_names.h"
#include "window_model/run_session.h"
#include "window_model/swap_trace.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace stablematch {

namespace {

// The chart is redrawn this often during a run; the grid once a frame.
constexpr qint64 ChartIntervalMs = 250;
// Frames per second that Play offers.
constexpr int PlaySpeeds[] = {1, 2, 5, 10, 25, 100};

QString blockingText(std::size_t count)
{
    // For example, 0 gives the stable text, 1 the singular form and 3 "3 blocking pairs".
    if (count == 0)
        return MatchingPanel::tr("stable, no blocking pair");
    return count == 1 ? MatchingPanel::tr("1 blocking pair") : MatchingPanel::tr("%1 blocking pairs").arg(count);
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// A person inside the header's sentence: "3", or "3 (Al)" when named.
QString personText(const std::vector<std::string>& side, int person) { return fromStd(personInSentence(side, person)); }

// A frame around a view that shows, in the palette's highlight, when the view has the focus:
// the grid and the chart draw themselves and would otherwise give no sign of it.
QFrame* focusFrame(QWidget* view, QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    // In the window colour the frame's line blends with the page; markFocus switches it to the
    // highlight colour.
    frame->setForegroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0); // the frame's own line keeps the view clear of it
    layout->addWidget(view);
    return frame;
}

void markFocus(QFrame* frame, bool focused)
{
    frame->setForegroundRole(focused ? QPalette::Highlight : QPalette::Window);
    frame->update();
}

} // namespace

MatchingPanel::MatchingPanel(QWidget* parent) : QWidget(parent)
{
    // Item 0 is the grid and item 1 the pairs view, the same order as the pages of m_views that
    // chooseView switches.
    m_view = new QComboBox(this);
    m_view->setObjectName(QStringLiteral("MatchingView"));
    m_view->addItem(tr("Grid"));
    m_view->addItem(tr("Pairs"));
    m_view->setAccessibleName(tr("View"));
    m_view->setAccessibleDescription(tr("How the matching is shown: as the grid of men and women, or as pairs, two "
                                        "columns of people with a line per pair"));
    m_view->setToolTip(tr("Show the matching as the grid, or as pairs: two columns of people with a line per pair "
                          "(up to %1 people a side)")
                           .arg(PairsLargestN));
    m_shading = new QComboBox(this);
    m_shading->setObjectName(QStringLiteral("Shading"));
    // The items follow the GridShading values in order, because the chosen index is cast straight
    // to a shading.
    m_shading->addItem(tr("Shade by both ranks"));
    m_shading->addItem(tr("Shade by his rank"));
    m_shading->addItem(tr("Shade by her rank"));
    m_shading->addItem(tr("Shade by who prefers whom"));
    m_shading->setAccessibleName(tr("Shading"));
    m_shading->setAccessibleDescription(tr("How the cells of the grid are shaded: by both ranks, the man's, the woman's, "
                                           "or by who prefers whom to their partner"));
    // The header keeps two lines whatever it says, so that the grid below never jumps; a
    // longer text (German, a long swap number, a narrow window) ends in "…" with the whole in
    // its tooltip.
    m_caption = new ElidedLabel(2, this);
    m_caption->setObjectName(QStringLiteral("MatchingCaption"));
    m_caption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The header and the why-line have no fixed accessible name: a screen reader reads what
    // they say now, and QLabel::setText tells it of each change.
    m_caption->setAccessibleDescription(tr("Which matching the grid shows and how many pairs block it"));
    m_reason = new QLabel(this);
    m_reason->setObjectName(QStringLiteral("MatchingReason"));
    m_reason->setWordWrap(true);
    m_reason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reason->setAccessibleDescription(tr("Why the matching shown came about, or what the run is doing"));
    // Sets the unnamed header heights until a run brings names.
    fitHeaderLines(false);
    // Ignored horizontally, so a long explanation wraps within the page instead of widening it;
    // the height stays the fixed one set by fitHeaderLines.
    m_reason->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_grid = new MatchingGrid(this);
    m_grid->setObjectName(QStringLiteral("MatchingGrid"));
    // Strong focus lets Tab and clicks reach the grid, so the replay keys caught in eventFilter
    // work on it.
    m_grid->setFocusPolicy(Qt::StrongFocus);
    GridMarkWords words;
    words.outline = tr("the two men of the swap shown");
    m_grid->setMarkWords(words);
    m_grid->setAccessibleName(tr("Matching grid"));
    m_grid->setAccessibleDescription(tr("Men in rows, women in columns: the matched pairs, the blocking pairs and the "
                                        "pair just swapped. Right and Page Down replay forward, Left and Page Up back, "
                                        "Home and End go to the ends."));
    m_pairs = new PairsView(this);
    m_pairs->setObjectName(QStringLiteral("PairsView"));
    m_pairs->setFocusPolicy(Qt::StrongFocus);
    m_chart = new BlockingChart(this);
    m_chart->setObjectName(QStringLiteral("BlockingChart"));
    m_chart->setFocusPolicy(Qt::StrongFocus);
    m_chart->setAccessibleName(tr("Blocking pairs chart"));
    m_chart->setAccessibleDescription(tr("The number of blocking pairs after each swap, with the start of the cycle "
                                         "when the swaps repeat"));
    // The chart's viewport gets the same name and description, so a screen reader landing on it
    // hears the same text.
    m_chart->viewport()->setAccessibleName(m_chart->accessibleName());
    m_chart->viewport()->setAccessibleDescription(m_chart->accessibleDescription());
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("ReplaySlider"));
    m_slider->setFocusPolicy(Qt::StrongFocus);
    // Stays disabled until runEnded builds a replay with more than one frame.
    m_slider->setEnabled(false);
    // Page Up and Page Down, on the slider or through eventFilter, move ten frames.
    m_slider->setPageStep(10);
    m_slider->setAccessibleName(tr("Replay"));
    m_slider->setAccessibleDescription(tr("The matching of the last run to show: the greedy one, one per swap, then "
                                          "Gale–Shapley's"));
    m_slider->setToolTip(tr("Replays the matchings of the last run: the greedy one, one per swap, then "
                            "Gale–Shapley's. Right and Page Down go forward, Left and Page Up back, Home and End to the ends."));
    m_play = new QPushButton(tr("&Play"), this);
    m_play->setObjectName(QStringLiteral("PlayButton"));
    m_play->setEnabled(false);
    m_play->setAccessibleName(tr("Play"));
    m_play->setAccessibleDescription(tr("Steps through the replay on its own, at the speed beside it; press again to pause"));
    m_play->setToolTip(tr("Step through the replay on its own"));
    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("PlaySpeed"));
    for (const int speed : PlaySpeeds)
        m_speed->addItem(tr("%1 per second").arg(speed), speed);
    // Index 2 is 5 per second, a 200 ms interval.
    m_speed->setCurrentIndex(2);
    m_speed->setAccessibleName(tr("Play speed"));
    m_speed->setAccessibleDescription(tr("Matchings shown per second while playing"));
    m_playTimer = new QTimer(this);

    // The header sits beside the shading chooser where the page has room for both, and under
    // it in a narrow window (see resizeEvent).
    m_top = new QBoxLayout(QBoxLayout::LeftToRight);
    m_top->addWidget(m_shading);
    m_top->addWidget(m_caption, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    // The grid fits the view until it is zoomed, then scrolls; the focus frame stays around
    // the visible part.
    auto* gridArea = new QScrollArea;
    gridArea->setObjectName(QStringLiteral("MatchingGridArea"));
    // Resizable, so at zoom 1 the grid fills the view. The grid's parent becomes the area's
    // viewport, which is where it installs its resize filter.
    gridArea->setWidgetResizable(true);
    gridArea->setFrameShape(QFrame::NoFrame);
    gridArea->setFocusPolicy(Qt::NoFocus);
    gridArea->setWidget(m_grid);
    gridArea->setMinimumSize(m_grid->minimumSizeHint()); // fitted, the grid needs no scroll bar
    auto* pairsArea = new QScrollArea;
    pairsArea->setObjectName(QStringLiteral("PairsArea"));
    pairsArea->setWidgetResizable(true);
    pairsArea->setFrameShape(QFrame::NoFrame);
    pairsArea->setFocusPolicy(Qt::NoFocus);
    pairsArea->setWidget(m_pairs);
    // Page 0 holds the grid and page 1 the pairs view.
    m_views = new QStackedWidget;
    m_views->addWidget(gridArea);
    m_views->addWidget(pairsArea);
    // The frame wraps the whole stack, so whichever view is shown lights the same frame when
    // focused.
    m_gridFrame = focusFrame(m_views, splitter, "GridFrame");
    m_chartFrame = focusFrame(m_chart, splitter, "ChartFrame");
    splitter->addWidget(m_gridFrame);
    splitter->addWidget(m_chartFrame);
    // The grid gets three parts of the splitter's height to the chart's two.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_view);
    bottom->addWidget(m_slider, 1);
    // Beside the chooser, the slider keeps the width of a slider on a narrow page too.
    m_slider->setMinimumWidth(8 * fontMetrics().averageCharWidth());
    bottom->addWidget(m_play);
    bottom->addWidget(m_speed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(m_top);
    layout->addWidget(m_reason);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    // These four report their focus changes, for the frames, and their key presses, for the replay
    // keys.
    for (QWidget* keyed : std::initializer_list<QWidget*>{m_grid, m_pairs, m_slider, m_chart})
        keyed->installEventFilter(this);
    // currentIndexChanged also fires when chooseShading sets the index, so the grid follows both
    // automatic and user choices.
    connect(m_shading, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_grid->setShading(static_cast<MatchingGrid::Shading>(index)); });
    // activated fires only on a user's pick, which ends the automatic choice for good.
    connect(m_shading, &QComboBox::activated, this, [this] { m_shadingChosen = true; });
    connect(m_view, &QComboBox::currentIndexChanged, this, &MatchingPanel::chooseView);
    connect(m_slider, &QSlider::valueChanged, this, &MatchingPanel::showFrame);
    // A click on the chart replays the matching right after that swap (Gale–Shapley's frame
    // has no swap of its own).
    connect(m_chart, &BlockingChart::swapClicked, this, [this](int swap) {
        if (!m_replay || !m_slider->isEnabled())
            return;
        stopPlaying();
        // The swap number is used as the frame index, swap 0 being the greedy frame; clamping to
        // the last swap frame keeps a click from landing on Gale–Shapley's frame.
        m_slider->setValue(std::clamp(swap, 0, m_replay->lastSwapFrame()));
    });
    connect(m_play, &QPushButton::clicked, this, &MatchingPanel::togglePlay);
    makeSpacePlay(*this, *m_play);
    connect(m_playTimer, &QTimer::timeout, this, &MatchingPanel::playStep);
    connect(m_speed, &QComboBox::currentIndexChanged, this,
            [this] { m_playTimer->setInterval(1000 / std::max(1, m_speed->currentData().toInt())); });
    // The speed was set before the connection above existed, so the first interval is set here.
    m_playTimer->setInterval(1000 / m_speed->currentData().toInt());
}

QString MatchingPanel::caption() const { return m_caption->fullText(); }

// Names make the header's sentences longer: with them each takes one line more, kept for the
// whole run so that the grid below never jumps.
void MatchingPanel::fitHeaderLines(bool named)
{
    // Names lengthen the header most (each swap names four people): two more lines for it.
    const int extra = named ? 1 : 0;
    // For example, with a line spacing of 17 px: unnamed, a 2-line caption and a 55 px why-line;
    // named, 4 lines and 72 px.
    m_caption->setLineCount(2 + 2 * extra);
    m_reason->setFixedHeight((3 + extra) * m_reason->fontMetrics().lineSpacing() + 4);
}

QString MatchingPanel::explanation() const { return m_reason->text(); }

// Until the user picks a shading: both ranks where the cells can show them, else who prefers
// whom to their partner, which still tells something where both ranks blend into grey.
void MatchingPanel::chooseShading()
{
    // The cells' size is known once the page is laid out on screen.
    m_shadingPending = !isVisible();
    if (m_shadingChosen || m_shadingPending)
        return;
    // Both ranks are set first because the legend's lines depend on the shading, and they change
    // the layout that bothRanksFit measures.
    const auto both = static_cast<int>(MatchingGrid::Shading::BothRanks);
    m_shading->setCurrentIndex(both);
    if (!m_grid->bothRanksFit())
        m_shading->setCurrentIndex(static_cast<int>(MatchingGrid::Shading::AbovePartner));
}

QList<QWidget*> MatchingPanel::focusChain() const
{
    // The order Tab is meant to follow on this page.
    return {m_shading, m_grid, m_pairs, m_chart, m_view, m_slider, m_play, m_speed};
}

// The pairs view takes the grid's place (and its focus, when the grid had it); the shading
// is the grid's alone.
void MatchingPanel::chooseView(int index)
{
    const bool pairs = index == 1;
    // Read before the switch, because hiding the shown page moves the focus away.
    const bool hadFocus = m_grid->hasFocus() || m_pairs->hasFocus();
    m_views->setCurrentIndex(pairs ? 1 : 0);
    m_shading->setEnabled(!pairs);
    if (hadFocus)
        (pairs ? static_cast<QWidget*>(m_pairs) : m_grid)->setFocus();
}

void MatchingPanel::showMatching(const Matching& matching, std::vector<BlockingPair> blocking, std::vector<int> swappedMen)
{
    // The pairs view gets copies first, because the grid's call then moves the vectors out.
    m_pairs->setMatching(matching, blocking, swappedMen);
    m_grid->setMatching(matching, std::move(blocking), std::move(swappedMen));
}

bool MatchingPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* view = qobject_cast<QWidget*>(watched);
    // Focus events only light or clear a frame; returning false lets the view handle them too.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (view == m_grid || view == m_pairs || view == m_chart)
            markFocus(view == m_chart ? m_chartFrame : m_gridFrame, event->type() == QEvent::FocusIn);
        return false;
    }
    // The keys act only while there is a replay to step through; other widgets and keys go on as
    // usual.
    if (event->type() != QEvent::KeyPress || !m_slider->isEnabled() || (view != m_grid && view != m_pairs && view != m_slider))
        return false;
    // The same keys on the grid and the slider; a horizontal slider would take Page Down back.
    const int key = static_cast<QKeyEvent*>(event)->key();
    // For example, at frame 3 of 0–8, Page Down gives 13, clamped to 8; Page Up gives -7, clamped
    // to 0.
    int target = m_slider->value();
    switch (key) {
    case Qt::Key_Right:
        ++target;
        break;
    case Qt::Key_Left:
        --target;
        break;
    case Qt::Key_PageDown:
        target += m_slider->pageStep();
        break;
    case Qt::Key_PageUp:
        target -= m_slider->pageStep();
        break;
    case Qt::Key_Home:
        target = m_slider->minimum();
        break;
    case Qt::Key_End:
        target = m_slider->maximum();
        break;
    default:
        return false;
    }
    // A key takes over from playing, so the timer does not step past the frame just chosen.
    stopPlaying();
    m_slider->setValue(std::clamp(target, m_slider->minimum(), m_slider->maximum()));
    // The key is consumed so the slider does not move a second time on its own.
    return true;
}

void MatchingPanel::runStarted(const RunSession& session)
{
    stopPlaying();
    // The record is held from the start; runEnded does nothing without it.
    m_record = session.sharedRecord();
    m_grid->setNames(session.names());
    m_pairs->setNames(session.names());
    fitHeaderLines(anyNamed(session.names().men) || anyNamed(session.names().women));
    if (m_record) {
        // Only the file's name is shown. An empty name is titled as a random instance.
        const QString file = QString::fromStdString(std::filesystem::path(m_record->input.fileName).filename().string());
        m_chart->setInstanceTitle(
            file.isEmpty() ? tr("a random instance, n = %1, max swaps %2").arg(m_record->instance.n).arg(m_record->input.maxSwaps)
                           : tr("%1, n = %2, max swaps %3").arg(file).arg(m_record->instance.n).arg(m_record->input.maxSwaps));
    }
    m_replay.reset();
    {
        // With signals blocked, resetting the range does not call showFrame.
        const QSignalBlocker quiet(m_slider);
        m_slider->setRange(0, 0);
        m_slider->setValue(0);
    }
    m_slider->setEnabled(false);
    m_play->setEnabled(false);
    // The next follow or runEnded sets the new instance on the views and chooses the shading.
    m_newInstance = true;
    m_cycleShown = false;
    m_trace = nullptr;
    m_chart->clear();
    m_chart->setCycle(std::nullopt);
    m_caption->setFullText({});
    m_reason->clear();
    // An invalid timer makes the first follow draw the chart at once.
    m_sinceChart.invalidate();
}

void MatchingPanel::follow(const RunSession& session)
{
    const SwapTrace& trace = session.trace();
    if (trace.isEmpty())
        return;
    // The instance is taken from the first trace that has content; chooseShading runs once the
    // grid knows its size.
    if (m_newInstance) {
        m_grid->setInstance(trace.instance());
        m_pairs->setSize(trace.instance().n);
        m_newInstance = false;
        chooseShading();
    }
    // The cycle notice is set once per run, even while the page is hidden.
    if (!m_cycleShown && m_record && m_record->cycle) {
        m_cycleShown = true;
        m_chart->setCycle(m_record->cycle);
        m_reason->setText(fromStd(cycleNotice(*m_record->cycle, m_record->input.maxSwaps)));
    }
    // Hidden, the page skips the per-frame drawing; the next call after it is shown draws the
    // latest state.
    if (!isVisible())
        return;
    // A live frame outlines no swapped men.
    showMatching(trace.matching(), trace.blockingPairs());
    m_caption->setFullText(
        tr("Swap %1, running: %2").arg(trace.swapCount()).arg(blockingText(static_cast<std::size_t>(trace.blockingCount()))));
    // For example, calls at 0, 100 and 260 ms redraw the chart at 0 and 260 ms only.
    if (!m_sinceChart.isValid() || m_sinceChart.elapsed() >= ChartIntervalMs) {
        m_trace = &trace;
        updateChart();
        m_sinceChart.start();
    }
}

void MatchingPanel::updateChart()
{
    // Hidden, the chart is marked stale and redrawn in showEvent.
    m_chartStale = !isVisible();
    if (!m_chartStale && m_trace != nullptr)
        m_chart->setSeries(m_trace->series(), m_trace->stride());
}

void MatchingPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // For example, at a width of 600 with a 180 px shading chooser there are 404 px left. With an
    // average character of 7 px, 30 of them need 210, so the header goes beside the chooser.
    const int headerRoom = width() - m_shading->sizeHint().width() - 16;
    const bool beside = headerRoom >= 30 * m_caption->fontMetrics().averageCharWidth();
    const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // The layout is changed only when the direction does, so ordinary resizes leave it alone.
    if (m_top->direction() != direction) {
        m_top->setDirection(direction);
        m_top->setAlignment(m_shading, beside ? Qt::Alignment() : Qt::AlignLeft);
    }
}

void MatchingPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_chartStale)
        updateChart();
    if (m_shadingPending)
        chooseShading();
}

// The instance is set here too, for a run whose trace was never followed.
void MatchingPanel::runEnded(const RunSession& session)
{
    if (!m_record)
        return;
    const SwapTrace& trace = session.trace();
    if (m_newInstance) {
        m_grid->setInstance(trace.instance());
        m_pairs->setSize(trace.instance().n);
        m_newInstance = false;
        chooseShading();
    }
    m_trace = &trace;
    m_chart->setCycle(m_record->cycle); // first: it decides the chart's swap axis
    m_chart->showGaleShapley(m_record->galeShapley.has_value());
    updateChart();
    m_cycleShown = m_record->cycle.has_value();
    // The replay is built from the shared record that runStarted took.
    m_replay.emplace(m_record);
    const int last = m_replay->lastSwapFrame();
    {
        const QSignalBlocker quiet(m_slider);
        // Frames run from 0 to count - 1. The slider starts on the last swap rather than on
        // Gale–Shapley's frame.
        m_slider->setRange(0, m_replay->frameCount() - 1);
        m_slider->setValue(last);
    }
    // A single frame leaves nothing to step through, so the slider and Play stay disabled.
    m_slider->setEnabled(m_replay->frameCount() > 1);
    m_play->setEnabled(m_replay->frameCount() > 1);
    // Called directly, because the blocked signal did not call it.
    showFrame(last);
}

void MatchingPanel::showFrame(int index)
{
    if (!m_replay || index < 0 || index >= m_replay->frameCount())
        return;
    const ReplayFrame frame = m_replay->frame(index);
    const Matching matching = m_replay->matching(index);
    // The blocking pairs are worked out again for each frame from the grid's instance and that
    // frame's matching.
    std::vector<BlockingPair> blocking = blockingPairs(m_grid->instance(), matching);
    const QString blockingCount = blockingText(blocking.size());
    std::vector<int> swappedMen;
    QString text;
    switch (frame.kind) {
    case ReplayFrame::Kind::Greedy:
        text = tr("The greedy matching, before any swap: %1").arg(blockingCount);
        break;
    case ReplayFrame::Kind::GaleShapley:
        text = tr("Gale–Shapley's matching: %1").arg(blockingCount);
        break;
    case ReplayFrame::Kind::Swap: {
        // Sorted so the lower-numbered man comes first: men 7 and 3 read "men 3 and 7".
        swappedMen = {std::min(frame.men[0], frame.men[1]), std::max(frame.men[0], frame.men[1])};
        const PeopleNames& names = m_grid->names();
        // The matching holds a woman per man, man 1 at index 0.
        const auto womanOfMan = [&](int man) { return personText(names.women, matching[static_cast<std::size_t>(man - 1)]); };
        text = tr("After swap %1 of %2: men %3 and %4 exchanged partners (now with women %5 and %6)")
                   .arg(QString::number(frame.swap), QString::number(m_replay->lastSwapFrame()),
                        personText(names.men, swappedMen[0]), personText(names.men, swappedMen[1]), womanOfMan(swappedMen[0]),
                        womanOfMan(swappedMen[1]));
        if (frame.inCycle)
            text += QStringLiteral(" · ") + tr("in the cycle");
        text += QStringLiteral(" · ") + blockingCount;
        break;
    }
    }
    showMatching(matching, std::move(blocking), std::move(swappedMen));
    m_caption->setFullText(text);
    m_reason->setText(fromStd(m_replay->explanation(index, m_grid->names())));
    // Gale–Shapley's frame has no swap, so the chart marks none.
    m_chart->setCurrentSwap(frame.kind == ReplayFrame::Kind::GaleShapley ? std::nullopt : std::optional<int>(frame.swap));
}

void MatchingPanel::togglePlay()
{
    if (m_playTimer->isActive()) {
        stopPlaying();
        return;
    }
    if (!m_slider->isEnabled())
        return;
    // Play at the last frame starts again from the first.
    if (m_slider->value() == m_slider->maximum())
        m_slider->setValue(m_slider->minimum());
    m_play->setText(tr("Stop &playing"));
    m_playTimer->start();
}

void MatchingPanel::playStep()
{
    // Playing stops on reaching the last frame.
    if (m_slider->value() >= m_slider->maximum()) {
        stopPlaying();
        return;
    }
    m_slider->setValue(m_slider->value() + 1);
}

void MatchingPanel::stopPlaying()
{
    // Also called before runs and on keys and chart clicks, so the button's label always matches
    // the timer.
    m_playTimer->stop();
    m_play->setText(tr("&Play"));
}

} // namespace stablematch
