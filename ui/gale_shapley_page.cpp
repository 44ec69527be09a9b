#include "ui/gale_shapley_page.h"

#include "analysis/matching_costs.h"
#include "ui/matching_grid.h"
#include "ui/space_plays.h"
#include "window_model/run_session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace stablematch {

namespace {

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

} // namespace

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
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("ProposalText"));
    m_step->setWordWrap(true);
    m_step->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("ProposalCounts"));
    m_grid = new MatchingGrid(this);
    m_grid->setObjectName(QStringLiteral("ProposalGrid"));
    m_grid->setAccessibleName(tr("Engagements after the proposal"));
    m_grid->setAccessibleDescription(tr("Men in rows, women in columns: who is engaged to whom after the proposal shown"));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("ProposalSlider"));
    m_slider->setPageStep(10);
    m_slider->setAccessibleName(tr("Proposal"));
    m_slider->setAccessibleDescription(tr("Which proposal of Gale–Shapley to show, from the first to the last"));
    m_slider->setToolTip(tr("Replays Gale–Shapley one proposal at a time. Click it or the grid, then use the arrow keys, "
                            "Page Up/Down, Home and End; Space plays and stops."));
    m_grid->setFocusPolicy(Qt::ClickFocus);
    m_grid->setFocusProxy(m_slider);
    m_play = new QPushButton(tr("Play"), this);
    m_play->setObjectName(QStringLiteral("ProposalPlay"));
    m_play->setAccessibleName(tr("Play proposals"));
    m_play->setAccessibleDescription(tr("Steps through the proposals on its own; press again to stop"));
    m_play->setToolTip(tr("Plays the proposals from the one shown to the last"));
    m_timer = new QTimer(this);

    auto* top = new QHBoxLayout;
    top->addWidget(m_side);
    top->addStretch(1);
    auto* controls = new QHBoxLayout;
    controls->addWidget(m_play);
    controls->addWidget(m_slider, 1);

    auto* finals = new QGridLayout;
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
        m_finalCaptions[i] = new QLabel(this);
        m_finalCaptions[i]->setWordWrap(true);
        m_finalCaptions[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        finals->addWidget(m_finalCaptions[i], 0, static_cast<int>(i));
        finals->addWidget(m_finalGrids[i], 1, static_cast<int>(i));
    }
    finals->setRowStretch(1, 1);

    auto* replayColumn = new QVBoxLayout;
    replayColumn->addLayout(top);
    replayColumn->addWidget(m_grid, 1);
    replayColumn->addWidget(m_step);
    replayColumn->addWidget(m_counts);
    replayColumn->addLayout(controls);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(replayColumn, 3);
    auto* finalColumn = new QVBoxLayout;
    finalColumn->addLayout(finals, 1);
    layout->addLayout(finalColumn, 2);

    connect(m_side, &QComboBox::currentIndexChanged, this,
            [this](int index) { setSide(index == 0 ? ProposingSide::Men : ProposingSide::Women); });
    connect(m_slider, &QSlider::valueChanged, this, &GaleShapleyPage::showFrame);
    connect(m_play, &QPushButton::clicked, this, &GaleShapleyPage::togglePlay);
    makeSpacePlay(*this, *m_play);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_slider->value() >= m_slider->maximum())
            stopPlaying();
        else
            m_slider->setValue(m_slider->value() + 1);
    });
    clear();
}

void GaleShapleyPage::clear()
{
    stopPlaying();
    m_instance = Instance{};
    m_replays[0] = {};
    m_replays[1] = {};
    m_grid->clear();
    for (std::size_t i = 0; i < 2; ++i) {
        m_finalGrids[i]->clear();
        m_finalCaptions[i]->clear();
    }
    m_slider->setRange(0, 0);
    m_slider->setEnabled(false);
    m_play->setEnabled(false);
    m_step->clear(); // the page's tab says what it will show
    m_counts->clear();
}

void GaleShapleyPage::showRunEnd(const RunSession& session)
{
    clear();
    const Instance& instance = session.record()->instance;
    m_instance = instance;
    for (MatchingGrid* grid : {m_grid, m_finalGrids[0], m_finalGrids[1]})
        grid->setNames(session.names());
    m_grid->setInstance(instance);
    for (const ProposingSide side : {ProposingSide::Men, ProposingSide::Women}) {
        const std::size_t i = sideIndex(side);
        m_replays[i] = session.endAnalysis()->galeShapley[i];
        m_finalGrids[i]->setInstance(instance);
        m_finalGrids[i]->setMatching(m_replays[i].final, {});
        const QString title = side == ProposingSide::Men ? tr("<b>Men-optimal</b> (men propose, Gale–Shapley's)")
                                                         : tr("<b>Women-optimal</b> (women propose)");
        m_finalCaptions[i]->setText(tr("%1<br>%2<br>%3 proposals, %4 accepted")
                                        .arg(title, costsText(matchingCosts(instance, m_replays[i].final)).toHtmlEscaped())
                                        .arg(m_replays[i].proposals.size())
                                        .arg(m_replays[i].acceptedProposals));
    }
    m_slider->setEnabled(true);
    m_play->setEnabled(true);
    const ProposingSide side = m_side->currentIndex() == 0 ? ProposingSide::Men : ProposingSide::Women;
    setSide(side);
}

void GaleShapleyPage::setSide(ProposingSide side)
{
    const int index = side == ProposingSide::Men ? 0 : 1;
    if (m_side->currentIndex() != index) {
        m_side->setCurrentIndex(index); // comes back here through the signal
        return;
    }
    stopPlaying();
    const int last = static_cast<int>(replay().proposals.size());
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, last);
    m_slider->setValue(last);
    showFrame(last);
}

const GaleShapleyReplay& GaleShapleyPage::replay() const { return m_replays[m_side->currentIndex() == 0 ? 0 : 1]; }

MatchingGrid& GaleShapleyPage::finalGrid(ProposingSide side) const { return *m_finalGrids[sideIndex(side)]; }

QString GaleShapleyPage::finalCaption(ProposingSide side) const { return m_finalCaptions[sideIndex(side)]->text(); }

QString GaleShapleyPage::stepText() const { return m_step->text(); }

QString GaleShapleyPage::countsText() const { return m_counts->text(); }

void GaleShapleyPage::showFrame(int made)
{
    const GaleShapleyReplay& shown = replay();
    if (shown.n == 0)
        return;
    const auto count = static_cast<std::size_t>(std::clamp(made, 0, static_cast<int>(shown.proposals.size())));
    const Matching held = engagementsAfter(shown, count);
    std::vector<int> outlined;
    if (count > 0) {
        const Proposal& last = shown.proposals[count - 1];
        outlined.push_back(shown.side == ProposingSide::Men ? last.man : last.woman);
        m_step->setText(tr("Proposal %1 of %2: %3")
                            .arg(count)
                            .arg(shown.proposals.size())
                            .arg(QString::fromStdString(proposalText(last, shown.side))));
    } else {
        m_step->setText(tr("Before the first proposal: everyone is free."));
    }
    m_grid->setMatching(held, {}, outlined);
    const int engaged = static_cast<int>(std::count_if(held.begin(), held.end(), [](int woman) { return woman != 0; }));
    m_counts->setText(
        tr("%1 proposals, %2 accepted; %3 of %4 engaged").arg(count).arg(acceptedAfter(shown, count)).arg(engaged).arg(shown.n));
}

void GaleShapleyPage::togglePlay()
{
    if (m_timer->isActive()) {
        stopPlaying();
        return;
    }
    if (m_slider->value() >= m_slider->maximum())
        m_slider->setValue(0);
    // The whole replay plays in ten seconds or so, however many proposals there are.
    const int frames = std::max(1, m_slider->maximum());
    m_timer->start(std::clamp(10000 / frames, 15, 700));
    m_play->setText(tr("Stop"));
}

void GaleShapleyPage::stopPlaying()
{
    m_timer->stop();
    m_play->setText(tr("Play"));
}

} // namespace stablematch
