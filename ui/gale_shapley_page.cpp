/*
 * Replays Gale–Shapley step by step for the last run, with either side proposing, one proposal or
 * one round per step, shown as preference lists or as a grid, beside grids of both sides' final
 * matchings. showRunEnd copies the replays and rounds out of the session's end analysis, and
 * showReplay sets the slider's range to the chosen replay's steps. The slider's value then drives
 * showFrame, which rebuilds the board after that many steps and hands it to the grid, the column
 * outline, the lists and the labels. The three combo boxes reach the page through setSide, setStep
 * and setView, and Play moves the slider with a timer.
 */
#include "ui/gale_shapley_page.h"

#include "analysis/matching_costs.h"
#include "ui/matching_grid.h"
#include "ui/plain_text.h"
#include "ui/proposal_lists_view.h"
#include "ui/space_plays.h"
#include "window_model/grid_cells.h"
#include "window_model/run_session.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace stablematch {

// The proposing women of the step, outlined over the grid's columns as the grid outlines the
// proposing men's rows: a transparent layer over the grid that the mouse passes through.
class ColumnOutline final : public QWidget {
public:
    // A child of the grid, so it paints above the grid's cells and moves with them. The
    // constructor's filter and setGeometry keep it the grid's exact size.
    explicit ColumnOutline(MatchingGrid& grid) : QWidget(&grid), m_grid(grid)
    {
        // Without this, the layer would take the clicks that set the grid's focus, and with it the
        // slider's.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The grid's own resize events are the only sign that the layer must grow or shrink with
        // it; eventFilter below follows them.
        grid.installEventFilter(this);
        setGeometry(grid.rect());
    }

    // Women are numbered from 1, as MatchingGrid::cellRect takes them. An empty vector outlines
    // nothing, which is how men proposing and clear turn the layer off.
    void setColumns(std::vector<int> women)
    {
        m_women = std::move(women);
        update();
    }
    [[nodiscard]] const std::vector<int>& columns() const { return m_women; }

protected:
    // Only the grid's Resize is looked at, and the event is always passed on, so the grid still
    // handles its own resize.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_grid && event->type() == QEvent::Resize)
            setGeometry(m_grid.rect());
        return QWidget::eventFilter(watched, event);
    }

    // Each listed woman's column gets one rectangle in the grid's Swapped colour, two pixels wide
    // and unfilled, so the engagement marks beneath stay visible.
    void paintEvent(QPaintEvent* /*event*/) override
    {
        const int n = m_grid.instance().n;
        // Before any instance is loaded, or while the men propose, there is nothing to outline.
        if (n == 0 || m_women.empty())
            return;
        QPainter painter(this);
        painter.setPen(QPen(QColor(grid_colour::Swapped.red, grid_colour::Swapped.green, grid_colour::Swapped.blue), 2));
        painter.setBrush(Qt::NoBrush);
        // Uniting row 1's cell with row n's cell of the same column gives the whole column; the
        // adjustment moves the top-left corner out by one pixel.
        for (const int woman : m_women)
            painter.drawRect(m_grid.cellRect(1, woman).united(m_grid.cellRect(n, woman)).adjusted(-1, -1, 0, 0));
    }

private:
    MatchingGrid& m_grid;
    std::vector<int> m_women;
};

namespace {

// The index into every two-element array of the page: 0 for men proposing, 1 for women proposing,
// which also matches the combo box's order.
std::size_t sideIndex(ProposingSide side) { return side == ProposingSide::Men ? 0 : 1; }

QString costsText(const MatchingCosts& costs)
{
    return GaleShapleyPage::tr("men %1, women %2, egalitarian %3, sex-equality %4, regret %5")
        .arg(costs.men)
        .arg(costs.women)
        .arg(costs.egalitarian)
        .arg(costs.sexEquality)
        .arg(costs.regret);
}

// The engagements of a board as the grid takes them: the woman of each man, 0 for none.
Matching womanOfEachMan(const ProposalBoard& board)
{
    // When men propose, partner is already indexed by man.
    if (board.side == ProposingSide::Men)
        return board.partner;
    // When women propose, partner is indexed by woman and holds a man's number from 1, or 0 for
    // free; this inverts it. Example: {2, 0, 1} gives {3, 1, 0}, since woman 1 has man 2 and woman
    // 3 has man 1.
    Matching womanOf(board.partner.size(), 0);
    for (std::size_t woman = 0; woman < board.partner.size(); ++woman)
        if (board.partner[woman] != 0)
            womanOf[static_cast<std::size_t>(board.partner[woman] - 1)] = static_cast<int>(woman) + 1;
    return womanOf;
}

// The names as the page's sentences and lists set them: see inSentence.
PeopleNames namesInSentences(PeopleNames names)
{
    for (std::vector<std::string>* side : {&names.men, &names.women})
        for (std::string& name : *side)
            name = inSentence(QString::fromStdString(name)).toStdString();
    return names;
}

// Above this many people a side, the lists are wider than the page: they scroll, and the grid
// is the better view.
constexpr int SmallInstance = 12;

} // namespace

// Every widget is made and laid out once here; what a run shows is loaded later by showRunEnd.
GaleShapleyPage::GaleShapleyPage(QWidget* parent) : QWidget(parent)
{
    m_side = new QComboBox(this);
    m_side->setObjectName(QStringLiteral("ProposingSide"));
    m_side->addItem(tr("Men propose"));
    m_side->addItem(tr("Women propose"));
    m_side->setAccessibleName(tr("Proposing side"));
    m_side->setAccessibleDescription(tr("Whether the men or the women propose in the replay below"));
    m_side->setToolTip(
        tr("The men proposing is the run's Gale–Shapley; the women proposing ends on the women-optimal matching."));
    m_stepBy = new QComboBox(this);
    m_stepBy->setObjectName(QStringLiteral("ProposalStep"));
    m_stepBy->addItem(tr("One proposal a step"));
    m_stepBy->addItem(tr("One round a step"));
    m_stepBy->setAccessibleName(tr("Step"));
    m_stepBy->setAccessibleDescription(tr("Whether the slider steps through single proposals or whole rounds"));
    m_stepBy->setToolTip(tr("A round: every free proposer proposes to the next on the list, then everyone proposed to "
                            "keeps the best offer and rejects the others. Rounds and single proposals end on the same "
                            "matching."));
    m_view = new QComboBox(this);
    m_view->setObjectName(QStringLiteral("ProposalView"));
    m_view->addItem(tr("Preference lists"));
    m_view->addItem(tr("Grid"));
    m_view->setAccessibleName(tr("View"));
    m_view->setAccessibleDescription(tr("Whether the step is shown in the preference lists or in the grid"));
    m_view->setToolTip(tr("The lists as drawn on a blackboard, for small instances; the grid for any size"));

    m_lists = new ProposalListsView;
    m_lists->setObjectName(QStringLiteral("ProposalLists"));
    m_listsArea = new QScrollArea;
    m_listsArea->setObjectName(QStringLiteral("ProposalListsArea"));
    m_listsArea->setWidget(m_lists);
    m_listsArea->setWidgetResizable(false);
    m_listsArea->setFrameShape(QFrame::NoFrame);
    m_listsArea->setAccessibleName(tr("Preference lists"));
    m_listsArea->setAccessibleDescription(
        tr("Each person's preference list, first choice first: proposals rejected struck through, engagements framed"));
    m_listsArea->viewport()->installEventFilter(this); // its width decides where the receivers' lists go
    m_free = new QLabel;
    m_free->setObjectName(QStringLiteral("FreeProposers"));
    m_free->setWordWrap(true);
    m_free->setTextFormat(Qt::PlainText); // names are shown as typed
    m_free->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The lists page stacks the free proposers' line above the scrolled lists, and the lists take
    // all the spare height.
    auto* listsPage = new QWidget;
    auto* listsLayout = new QVBoxLayout(listsPage);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    listsLayout->addWidget(m_free);
    listsLayout->addWidget(m_listsArea, 1);

    m_grid = new MatchingGrid;
    m_grid->setObjectName(QStringLiteral("ProposalGrid"));
    m_grid->setAccessibleName(tr("Engagements after the proposal"));
    m_grid->setAccessibleDescription(tr("Men in rows, women in columns: who is engaged to whom after the proposal shown"));
    m_grid->setLegendShown(false); // the page's legend says what the marks mean here
    // The outline is parented to the grid, so it lives and dies with the grid.
    m_columns = new ColumnOutline(*m_grid);
    // The stack's order, lists at 0 and grid at 1, matches m_view's items, so setView can use one
    // index for both.
    m_views = new QStackedWidget(this);
    m_views->addWidget(listsPage);
    m_views->addWidget(m_grid);

    m_legend = new QLabel(this);
    m_legend->setObjectName(QStringLiteral("ProposalLegend"));
    m_legend->setWordWrap(true);
    m_legend->setTextFormat(Qt::RichText);
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("ProposalText"));
    m_step->setWordWrap(true);
    m_step->setTextFormat(Qt::PlainText);
    m_step->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_step->setTextInteractionFlags(Qt::TextSelectableByMouse);
    reserveStepLines();
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("ProposalCounts"));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("ProposalSlider"));
    m_slider->setPageStep(10);
    m_slider->setAccessibleName(tr("Proposal"));
    m_slider->setAccessibleDescription(tr("Which proposal of Gale–Shapley to show, from the first to the last"));
    m_slider->setToolTip(tr("Replays Gale–Shapley one proposal at a time. Click it or the grid, then use the arrow keys, "
                            "Page Up/Down, Home and End; Space plays and stops."));
    // Clicking either view hands the focus to the slider, so the arrow keys, Page Up/Down, Home
    // and End step the replay, as the slider's tooltip says.
    for (QWidget* view : {static_cast<QWidget*>(m_grid), static_cast<QWidget*>(m_lists)}) {
        view->setFocusPolicy(Qt::ClickFocus);
        view->setFocusProxy(m_slider);
    }
    m_play = new QPushButton(tr("Play"), this);
    m_play->setObjectName(QStringLiteral("ProposalPlay"));
    m_play->setAccessibleName(tr("Play proposals"));
    m_play->setAccessibleDescription(tr("Steps through the proposals on its own; press again to stop"));
    m_play->setToolTip(tr("Plays the proposals from the one shown to the last"));
    m_timer = new QTimer(this);

    auto* top = new QHBoxLayout;
    top->addWidget(m_side);
    top->addWidget(m_stepBy);
    top->addWidget(m_view);
    top->addStretch(1);
    auto* controls = new QHBoxLayout;
    controls->addWidget(m_play);
    controls->addWidget(m_slider, 1);

    auto* finals = new QGridLayout;
    // Each side's caption goes in row 0 and its grid in row 1, in column sideIndex(side), so
    // men-optimal is on the left; row 1 takes the extra height.
    for (const ProposingSide side : {ProposingSide::Men, ProposingSide::Women}) {
        const std::size_t i = sideIndex(side);
        m_finalGrids[i] = new MatchingGrid(this);
        m_finalGrids[i]->setObjectName(side == ProposingSide::Men ? QStringLiteral("MenOptimalGrid")
                                                                  : QStringLiteral("WomenOptimalGrid"));
        m_finalGrids[i]->setAccessibleName(side == ProposingSide::Men ? tr("Men-optimal matching")
                                                                      : tr("Women-optimal matching"));
        m_finalGrids[i]->setAccessibleDescription(side == ProposingSide::Men
                                                      ? tr("Where Gale–Shapley ends with the men proposing")
                                                      : tr("Where Gale–Shapley ends with the women proposing"));
        m_finalGrids[i]->setLegendShown(false);
        m_finalCaptions[i] = new QLabel(this);
        m_finalCaptions[i]->setWordWrap(true);
        m_finalCaptions[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        finals->addWidget(m_finalCaptions[i], 0, static_cast<int>(i));
        finals->addWidget(m_finalGrids[i], 1, static_cast<int>(i));
    }
    finals->setRowStretch(1, 1);

    auto* replayColumn = new QVBoxLayout;
    replayColumn->addLayout(top);
    replayColumn->addWidget(m_views, 1);
    replayColumn->addWidget(m_legend);
    replayColumn->addWidget(m_step);
    replayColumn->addWidget(m_counts);
    replayColumn->addLayout(controls);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The replay column gets three parts of the width and the final matchings two.
    layout->addLayout(replayColumn, 3);
    auto* finalColumn = new QVBoxLayout;
    finalColumn->addLayout(finals, 1);
    layout->addLayout(finalColumn, 2);

    // Each combo box routes through its setter, which the setters also rely on when they change
    // the box themselves.
    connect(m_side, &QComboBox::currentIndexChanged, this,
            [this](int index) { setSide(index == 0 ? ProposingSide::Men : ProposingSide::Women); });
    connect(m_stepBy, &QComboBox::currentIndexChanged, this,
            [this](int index) { setStep(index == 0 ? Step::Proposal : Step::Round); });
    connect(m_view, &QComboBox::currentIndexChanged, this, [this](int index) { setView(index == 0 ? View::Lists : View::Grid); });
    connect(m_slider, &QSlider::valueChanged, this, &GaleShapleyPage::showFrame);
    connect(m_play, &QPushButton::clicked, this, &GaleShapleyPage::togglePlay);
    makeSpacePlay(*this, *m_play);
    // Each tick moves one step; at the last step the timer stops and the button reads Play again.
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_slider->value() >= m_slider->maximum())
            stopPlaying();
        else
            m_slider->setValue(m_slider->value() + 1);
    });
    // Starts the page empty, with the slider and Play disabled until showRunEnd.
    clear();
}

// Called at the start of every run and by showRunEnd. The page then shows nothing, and showFrame
// returns at once while the replays are empty.
void GaleShapleyPage::clear()
{
    stopPlaying();
    m_instance = Instance{};
    m_names = {};
    m_replays[0] = {};
    m_replays[1] = {};
    m_rounds[0] = {};
    m_rounds[1] = {};
    m_grid->clear();
    m_columns->setColumns({});
    m_lists->clear();
    m_free->clear();
    for (std::size_t i = 0; i < 2; ++i) {
        m_finalGrids[i]->clear();
        m_finalCaptions[i]->clear();
    }
    // A range of 0 to 0 leaves the slider no step to take while there is no replay.
    m_slider->setRange(0, 0);
    m_slider->setEnabled(false);
    m_play->setEnabled(false);
    m_step->clear(); // the page's tab says what it will show
    m_counts->clear();
    showLegend();
}

// Needs session.endAnalysis() to hold both sides' replays and rounds; it is dereferenced without a
// check.
void GaleShapleyPage::showRunEnd(const RunSession& session)
{
    clear();
    const Instance& instance = session.record()->instance;
    m_instance = instance;
    m_names = namesInSentences(session.names());
    // The grids take the names as given; only the lists and the sentences use the inSentence form
    // kept in m_names.
    for (MatchingGrid* grid : {m_grid, m_finalGrids[0], m_finalGrids[1]})
        grid->setNames(session.names());
    m_grid->setInstance(instance);
    for (const ProposingSide side : {ProposingSide::Men, ProposingSide::Women}) {
        const std::size_t i = sideIndex(side);
        // Both sides are copied, so switching side later needs nothing more from the session.
        m_replays[i] = session.endAnalysis()->galeShapley[i];
        m_rounds[i] = session.endAnalysis()->galeShapleyRounds[i];
        m_finalGrids[i]->setInstance(instance);
        m_finalGrids[i]->setMatching(m_replays[i].final, {});
        const QString title = side == ProposingSide::Men ? tr("<b>Men-optimal</b> (men propose, Gale–Shapley's)")
                                                         : tr("<b>Women-optimal</b> (women propose)");
        // The caption holds markup (bold and line breaks), so the costs text is escaped before it
        // is put in.
        m_finalCaptions[i]->setText(QStringLiteral("%1<br>%2<br>%3")
                                        .arg(title, costsText(matchingCosts(instance, m_replays[i].final)).toHtmlEscaped(),
                                             countedText(static_cast<long long>(m_replays[i].proposals.size()),
                                                         tr("%1 proposal, %2 accepted"), tr("%1 proposals, %2 accepted"))
                                                 .arg(m_replays[i].acceptedProposals)));
    }
    // Enabled only now that there is a replay to step through.
    m_slider->setEnabled(true);
    m_play->setEnabled(true);
    showReplay();
}

// When the box already shows side, the work is done here. Otherwise setCurrentIndex emits the
// signal, which calls back in with the indices equal, so showReplay runs only once.
void GaleShapleyPage::setSide(ProposingSide side)
{
    const int index = side == ProposingSide::Men ? 0 : 1;
    if (m_side->currentIndex() != index) {
        m_side->setCurrentIndex(index); // comes back here through the signal
        return;
    }
    showReplay();
}

void GaleShapleyPage::setStep(Step step)
{
    const int index = step == Step::Proposal ? 0 : 1;
    if (m_stepBy->currentIndex() != index) {
        m_stepBy->setCurrentIndex(index); // comes back here through the signal
        return;
    }
    // The slider's accessible name and description follow what one of its steps means.
    const bool rounds = step == Step::Round;
    m_slider->setAccessibleName(rounds ? tr("Round") : tr("Proposal"));
    m_slider->setAccessibleDescription(rounds ? tr("Which round of Gale–Shapley to show, from the first to the last")
                                              : tr("Which proposal of Gale–Shapley to show, from the first to the last"));
    showReplay();
}

GaleShapleyPage::Step GaleShapleyPage::step() const { return m_stepBy->currentIndex() == 0 ? Step::Proposal : Step::Round; }

void GaleShapleyPage::setView(View view)
{
    const int index = view == View::Lists ? 0 : 1;
    if (m_view->currentIndex() != index) {
        m_view->setCurrentIndex(index); // comes back here through the signal
        return;
    }
    m_views->setCurrentIndex(index);
    showLegend();
}

GaleShapleyPage::View GaleShapleyPage::view() const { return m_view->currentIndex() == 0 ? View::Lists : View::Grid; }

// The replay of the side and step chosen, from its last frame.
void GaleShapleyPage::showReplay()
{
    // A replay that is still playing would otherwise go on stepping through the wrong side's or
    // mode's frames.
    stopPlaying();
    const ProposingSide side = m_side->currentIndex() == 0 ? ProposingSide::Men : ProposingSide::Women;
    // Skipped before any run; the lists then keep what clear left them.
    if (m_instance.n > 0)
        m_lists->setInstance(m_instance, m_names, side);
    // The slider counts steps taken, so its maximum equals the number of rounds or proposals, and
    // the replay opens on its final matching.
    const int last = step() == Step::Round ? static_cast<int>(rounds().rounds.size())
                                           : static_cast<int>(replay().proposals.size());
    // Signals are blocked so that setRange and setValue do not each call showFrame. The explicit
    // call below then draws the frame even when the value did not change.
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, last);
    m_slider->setValue(last);
    showFrame(last);
    showLegend();
}

void GaleShapleyPage::showLegend()
{
    if (m_instance.n == 0) {
        m_legend->clear(); // nothing is drawn yet that it could explain
        return;
    }
    // The grid's legend names a row for men proposing and a column for women, as showFrame
    // outlines.
    const bool women = m_side->currentIndex() == 1;
    const QString green = QStringLiteral("<span style=\"color:#009646\">%1</span>");
    if (view() == View::Lists) {
        m_legend->setText(tr("<b>framed</b>: engaged · <s>struck through</s>: proposed and rejected, or left for a "
                             "better offer · %1: proposed in the step shown")
                              .arg(green.arg(tr("▶ green frame"))));
    } else {
        m_legend->setText(
            tr("■ engaged · %1 · shades: his rank upper left (blue), her rank lower right (orange); darker: preferred")
                .arg(green.arg(women ? tr("green frame: the column of the woman who proposed in the step shown")
                                     : tr("green frame: the row of the man who proposed in the step shown"))));
    }
}

void GaleShapleyPage::reserveStepLines()
{
    // Room for three lines whatever the sentence, so that the page below does not jump as
    // the sentences of the steps wrap to one, two or three lines.
    m_step->setMinimumHeight(3 * m_step->fontMetrics().lineSpacing() + 2);
}

// A new font changes the line spacing, so the three lines' room is worked out again.
void GaleShapleyPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        reserveStepLines();
    QWidget::changeEvent(event);
}

// Both this and rounds() follow the side box, so they always match the side on screen.
const GaleShapleyReplay& GaleShapleyPage::replay() const { return m_replays[m_side->currentIndex() == 0 ? 0 : 1]; }

const GaleShapleyRounds& GaleShapleyPage::rounds() const { return m_rounds[m_side->currentIndex() == 0 ? 0 : 1]; }

std::vector<int> GaleShapleyPage::outlinedWomen() const { return m_columns->columns(); }

QString GaleShapleyPage::freeText() const { return m_free->text(); }

QString GaleShapleyPage::legendText() const { return m_legend->text(); }

MatchingGrid& GaleShapleyPage::finalGrid(ProposingSide side) const { return *m_finalGrids[sideIndex(side)]; }

QString GaleShapleyPage::finalCaption(ProposingSide side) const { return m_finalCaptions[sideIndex(side)]->text(); }

QString GaleShapleyPage::stepText() const { return m_step->text(); }

QString GaleShapleyPage::countsText() const { return m_counts->text(); }

// made is the number of steps taken, which is the slider's value. It is clamped, so any int is
// accepted.
void GaleShapleyPage::showFrame(int made)
{
    const GaleShapleyReplay& shown = replay();
    // Before a run the replays are empty and nothing is redrawn.
    if (shown.n == 0)
        return;
    const bool women = shown.side == ProposingSide::Women;
    ProposalBoard board;
    // By rounds, the sentence describes the last round completed, and the proposals are summed
    // over the rounds so far. Example: rounds of 4 and 2 proposals with one of 4 proposers still
    // free gives "6 proposals so far; 3 of 4 engaged".
    if (step() == Step::Round) {
        const GaleShapleyRounds& taught = rounds();
        const auto done = static_cast<std::size_t>(std::clamp(made, 0, static_cast<int>(taught.rounds.size())));
        board = boardAfterRounds(taught, done);
        m_step->setText(done > 0 ? QString::fromStdString(roundText(taught, done - 1, m_names))
                                 : tr("Before the first round: everyone is free."));
        int proposals = 0;
        for (std::size_t round = 0; round < done; ++round)
            proposals += static_cast<int>(taught.rounds[round].proposals.size());
        // Everyone not free is engaged, counted on the proposing side, which has n people.
        const int engaged = shown.n - static_cast<int>(freeProposers(board).size());
        m_counts->setText(
            countedText(proposals, tr("%1 proposal so far; %2 of %3 engaged"), tr("%1 proposals so far; %2 of %3 engaged"))
                .arg(engaged)
                .arg(shown.n));
    } else {
        // By proposals, step count shows proposal count − 1 (counted from 0), the one just made,
        // and the accepted count comes from the first count proposals.
        const auto count = static_cast<std::size_t>(std::clamp(made, 0, static_cast<int>(shown.proposals.size())));
        board = boardAfter(shown, count);
        if (count > 0) {
            m_step->setText(tr("Proposal %1 of %2: %3")
                                .arg(count)
                                .arg(shown.proposals.size())
                                .arg(QString::fromStdString(proposalText(shown.proposals[count - 1], shown.side, m_names))));
        } else {
            m_step->setText(tr("Before the first proposal: everyone is free."));
        }
        const int engaged = shown.n - static_cast<int>(freeProposers(board).size());
        m_counts->setText(countedText(static_cast<long long>(count), tr("%1 proposal, %2 accepted; %3 of %4 engaged"),
                                      tr("%1 proposals, %2 accepted; %3 of %4 engaged"))
                              .arg(acceptedAfter(shown, count))
                              .arg(engaged)
                              .arg(shown.n));
    }
    // The proposer of the step is outlined: a man's row, or a woman's column.
    m_grid->setMatching(womanOfEachMan(board), {}, women ? std::vector<int>{} : board.justProposed);
    // Only one of the two outlines is set at a time: the grid's rows when men propose, the
    // ColumnOutline when women propose; the other gets an empty list.
    m_columns->setColumns(women ? board.justProposed : std::vector<int>{});
    m_lists->setBoard(board);
    const std::vector<int> free = freeProposers(board);
    QString freeLine = women ? tr("Free women: %1").arg(QString::fromStdString(peopleText(free, m_names, true)))
                             : tr("Free men: %1").arg(QString::fromStdString(peopleText(free, m_names, false)));
    // Past SmallInstance people a side, the free line points to the grid, since the lists no
    // longer fit the page.
    if (shown.n > SmallInstance)
        freeLine += QLatin1Char(' ') + tr("(The lists are meant for small instances; the grid shows this one whole.)");
    m_free->setText(freeLine);
}

// Pressing Play a second time stops the replay. Starting from the last frame rewinds to the first,
// and setValue draws it through the slider's signal.
void GaleShapleyPage::togglePlay()
{
    if (m_timer->isActive()) {
        stopPlaying();
        return;
    }
    if (m_slider->value() >= m_slider->maximum())
        m_slider->setValue(0);
    // The whole replay plays in ten seconds or so, however many steps there are.
    const int frames = std::max(1, m_slider->maximum());
    // Example: 40 steps give 250 ms a step. 5 steps would give 2000 ms but are held to 700, and
    // 1000 steps would give 10 ms but are raised to 15, so very short and very long replays take
    // more or less than ten seconds.
    m_timer->start(std::clamp(10000 / frames, 15, 700));
    m_play->setText(tr("Stop"));
}

// Used before any change of replay and by the timer at the last step, so the button's caption
// always matches the timer's state.
void GaleShapleyPage::stopPlaying()
{
    m_timer->stop();
    m_play->setText(tr("Play"));
}

// The lists area does not resize its widget, so the lists are told the viewport's width each time
// it changes and lay themselves out within it.
bool GaleShapleyPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listsArea->viewport() && event->type() == QEvent::Resize)
        m_lists->setAvailableWidth(m_listsArea->viewport()->width());
    return QWidget::eventFilter(watched, event);
}

} // namespace stablematch
