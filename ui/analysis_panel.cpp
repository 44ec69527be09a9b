#include "ui/analysis_panel.h"

#include "analysis/instance_analysis.h"
#include "run/run_record.h"
#include "ui/plain_text.h"
#include "ui/translation.h"
#include "window_model/analysis_text.h"
#include "window_model/glossary.h"
#include "window_model/replay.h"
#include "window_model/run_session.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace stablematch {

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// A tooltip that quotes the glossary: rich text, so that it wraps instead of running across
// the screen.
QString termsTip(std::initializer_list<const char*> terms)
{
    QString tip;
    for (const char* term : terms)
        tip += QStringLiteral("<p><b>%1</b>: %2</p>")
                   .arg(translated("Glossary", term).toHtmlEscaped(), translated("Glossary", definitionOf(term)).toHtmlEscaped());
    return tip;
}

QString wrapped(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

struct CostColumn {
    const char* header;
    const char* term;
};

// The headers are translated by AnalysisPanel::tr, the terms by the glossary.
const std::array<CostColumn, 5> CostColumns{{{QT_TRANSLATE_NOOP("stablematch::AnalysisPanel", "men"), "men's cost"},
                                             {QT_TRANSLATE_NOOP("stablematch::AnalysisPanel", "women"), "women's cost"},
                                             {QT_TRANSLATE_NOOP("stablematch::AnalysisPanel", "egalitarian"), "egalitarian"},
                                             {QT_TRANSLATE_NOOP("stablematch::AnalysisPanel", "sex-equality"), "sex-equality"},
                                             {QT_TRANSLATE_NOOP("stablematch::AnalysisPanel", "regret"), "regret"}}};

// What each row of the costs table is, in the order costRows gives them.
QString rowTip(int row)
{
    switch (row) {
    case 0:
        return wrapped(AnalysisPanel::tr("The swap method's final matching: the one the run stopped on."));
    case 1:
        return wrapped(AnalysisPanel::tr("Gale–Shapley's matching, which is always the men-optimal stable matching."))
               + termsTip({"men-optimal"});
    case 2:
        return termsTip({"women-optimal"});
    case 3:
        return termsTip({"egalitarian"});
    case 4:
        return termsTip({"minimum regret"});
    default:
        return wrapped(AnalysisPanel::tr("The sex-equal stable matching: the stable matching whose men's and women's "
                                         "costs differ least."))
               + termsTip({"sex-equality"});
    }
}

// Writes the summary as headings and sentences, each sentence a block that carries its own
// tooltip (see AnalysisPanel::toolTipAt). The summary must have been cleared.
class SummaryWriter {
public:
    explicit SummaryWriter(QTextBrowser& summary) : m_cursor(summary.document())
    {
        m_heading.setFontWeight(QFont::Bold);
        m_heading.setFontPointSize(summary.font().pointSizeF() * 1.15);
        m_spaced.setBottomMargin(6);
    }

    void heading(const QString& text) { block(text, m_heading); }

    // A sentence with the definitions of the words and figures it uses.
    void sentence(const std::string& text, const QString& tip)
    {
        QTextCharFormat format;
        format.setToolTip(tip);
        block(QString::fromStdString(text), format);
    }

private:
    void block(const QString& text, const QTextCharFormat& format)
    {
        if (!m_first)
            m_cursor.insertBlock(m_spaced);
        else
            m_cursor.setBlockFormat(m_spaced);
        m_first = false;
        m_cursor.insertText(text, format);
    }

    QTextCursor m_cursor;
    QTextCharFormat m_heading;
    QTextBlockFormat m_spaced;
    bool m_first = true;
};

} // namespace

AnalysisPanel::AnalysisPanel(QWidget* parent) : QWidget(parent)
{
    m_summary = new QTextBrowser(this);
    m_summary->setObjectName(QStringLiteral("AnalysisSummary"));
    m_summary->setFocusPolicy(Qt::StrongFocus);
    m_summary->setOpenLinks(false);
    m_summary->setAccessibleName(tr("Analysis"));
    m_summary->setAccessibleDescription(tr("Why the swap method stopped, where its final matching stands, how the two "
                                           "methods compare and how many stable matchings the instance has"));
    m_summary->viewport()->installEventFilter(this);
    m_costs = new QTableWidget(0, static_cast<int>(CostColumns.size()), this);
    m_costs->setObjectName(QStringLiteral("CostsTable"));
    for (int column = 0; column < static_cast<int>(CostColumns.size()); ++column) {
        const CostColumn& costColumn = CostColumns[static_cast<std::size_t>(column)];
        auto* header = new QTableWidgetItem(tr(costColumn.header));
        header->setToolTip(termsTip({costColumn.term}));
        m_costs->setHorizontalHeaderItem(column, header);
    }
    m_costs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_costs->setTabKeyNavigation(false); // Tab leaves the table; the arrows move within it
    m_costs->setFocusPolicy(Qt::StrongFocus);
    m_costs->setAccessibleName(tr("Costs"));
    m_costs->setAccessibleDescription(tr("What each matching costs the men and the women, in sums of ranks"));
    // The columns share the width, but none gets narrower than its header: a table too
    // narrow for all of them scrolls rather than cut a word.
    QHeaderView* columns = m_costs->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Stretch);
    int widest = 0;
    for (int column = 0; column < columns->count(); ++column)
        widest = std::max(widest, columns->sectionSizeHint(column));
    columns->setMinimumSectionSize(widest);
    m_costs->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_costs->setToolTip(wrapped(tr("The sums of the ranks each side gives its partners (1 is a first choice): men, "
                                   "women, both together (egalitarian), their difference (sex-equality), and the "
                                   "worst rank anyone gives their partner (regret). Smaller is better. Each row and "
                                   "column says more in its own tooltip.")));
    m_copy = new QPushButton(tr("&Copy analysis"), this);
    m_copy->setObjectName(QStringLiteral("CopyAnalysisButton"));
    m_copy->setToolTip(tr("Copy the analysis and the costs table as text (Ctrl+Shift+C)"));
    m_copy->setAccessibleName(tr("Copy analysis"));
    m_copy->setAccessibleDescription(tr("Puts the analysis and the costs table on the clipboard as text"));
    connect(m_copy, &QPushButton::clicked, this, &AnalysisPanel::copyText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_copy);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_summary, 3);
    layout->addWidget(m_costs, 2);
    layout->addLayout(buttons);
    clear();
}

void AnalysisPanel::clear()
{
    m_summary->setHtml(tr("<p>During and after each run, the analysis of its instance appears here: why the swap method "
                          "stopped, how many stable matchings there are, and what each matching costs.</p>"));
    m_costs->setRowCount(0);
}

void AnalysisPanel::showRunEnd(const RunSession& session) { showAnalysis(session.endAnalysis()->analysis, session.names()); }

void AnalysisPanel::showRunning(const RunSession& session)
{
    const RunRecord& record = *session.record();
    const StableAnalysis* lattice = session.stable();
    m_summary->clear();
    SummaryWriter summary(*m_summary);
    summary.heading(tr("The swap method"));
    summary.sentence(tr("Running: %1 so far, in %2.")
                         .arg(countedText(record.swapCount, tr("%1 swap"), tr("%1 swaps")),
                              countedText(record.steps, tr("%1 step"), tr("%1 steps")))
                         .toStdString(),
                     termsTip({"step", "swap"}));
    if (record.cycle)
        summary.sentence(cycleNotice(*record.cycle, record.input.maxSwaps), termsTip({"cycle"}));
    summary.heading(tr("Gale–Shapley and the stable matchings"));
    if (lattice == nullptr) {
        summary.sentence(tr("Being computed…").toStdString(), {});
        m_costs->setRowCount(0);
        return;
    }
    summary.sentence(galeShapleyText(lattice->galeShapley), termsTip({"accepted proposals", "men-optimal"}));
    summary.sentence(stableCountText(lattice->stableMatchings),
                     termsTip({"stable matching", "rotation", "men-optimal", "women-optimal"}));
    InstanceAnalysis known;
    known.galeShapley = lattice->galeShapley;
    known.stableMatchings = lattice->stableMatchings;
    showCosts(costRows(known), 1); // the swap method's row waits for its end
}

QString AnalysisPanel::plainText() const
{
    QString text = m_summary->toPlainText().trimmed() + QStringLiteral("\n");
    if (m_costs->rowCount() == 0)
        return text;
    int nameWidth = 0;
    for (int row = 0; row < m_costs->rowCount(); ++row)
        nameWidth = std::max(nameWidth, static_cast<int>(m_costs->verticalHeaderItem(row)->text().size()));
    text += QStringLiteral("\n") + QString().leftJustified(nameWidth);
    for (int column = 0; column < m_costs->columnCount(); ++column)
        text += QStringLiteral("  ") + m_costs->horizontalHeaderItem(column)->text().rightJustified(12);
    text += QStringLiteral("\n");
    for (int row = 0; row < m_costs->rowCount(); ++row) {
        text += m_costs->verticalHeaderItem(row)->text().leftJustified(nameWidth);
        for (int column = 0; column < m_costs->columnCount(); ++column)
            text += QStringLiteral("  ") + m_costs->item(row, column)->text().rightJustified(12);
        text += QStringLiteral("\n");
    }
    return text;
}

void AnalysisPanel::copyText() const { QApplication::clipboard()->setText(plainText()); }

void AnalysisPanel::showAnalysis(const InstanceAnalysis& analysis, const PeopleNames& names)
{
    m_summary->clear();
    SummaryWriter summary(*m_summary);
    summary.heading(tr("The swap method"));
    summary.sentence(swapStopText(analysis.swapMethod.run, analysis.maxSwaps), termsTip({"step", "swap", "cycle"}));
    summary.sentence(finalMatchingText(analysis.swapMethod, analysis.n),
                     analysis.swapMethod.stable ? termsTip({"stable matching", "men-optimal", "rotation"})
                                                : termsTip({"blocking pair", "nearest stable matching"}));
    if (const std::string pairs = swapPairsText(analysis.swapMethod, names); !pairs.empty())
        summary.sentence(pairs, termsTip({"blocking pair"}));
    summary.heading(tr("Gale–Shapley and the stable matchings"));
    summary.sentence(galeShapleyText(analysis.galeShapley), termsTip({"accepted proposals", "men-optimal"}));
    if (const std::string pairs = galeShapleyPairsText(analysis.galeShapley, names); !pairs.empty())
        summary.sentence(pairs, termsTip({"men-optimal"}));
    summary.sentence(comparisonText(analysis), termsTip({"men's cost", "women's cost"}));
    summary.sentence(stableCountText(analysis.stableMatchings),
                     termsTip({"stable matching", "rotation", "men-optimal", "women-optimal"}));
    showCosts(costRows(analysis), 0);
}

void AnalysisPanel::showCosts(const std::vector<CostRow>& rows, std::size_t from)
{
    const std::size_t shown = rows.size() - std::min(from, rows.size());
    m_costs->setRowCount(static_cast<int>(shown));
    for (int row = 0; row < static_cast<int>(shown); ++row) {
        const CostRow& costRow = rows[from + static_cast<std::size_t>(row)];
        auto* header = new QTableWidgetItem(fromStd(costRow.name));
        header->setToolTip(rowTip(static_cast<int>(from) + row));
        m_costs->setVerticalHeaderItem(row, header);
        const MatchingCosts& costs = costRow.costs;
        int column = 0;
        for (const int value : {costs.men, costs.women, costs.egalitarian, costs.sexEquality, costs.regret}) {
            auto* item = new QTableWidgetItem(QString::number(value));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(
                QStringLiteral("<p><b>%1, %2: %3</b></p>")
                    .arg(fromStd(costRow.name).toHtmlEscaped(), tr(CostColumns[static_cast<std::size_t>(column)].header))
                    .arg(value)
                + termsTip({CostColumns[static_cast<std::size_t>(column)].term}));
            m_costs->setItem(row, column++, item);
        }
    }
}

QString AnalysisPanel::toolTipAt(QPoint viewportPoint) const
{
    const QTextCursor cursor = m_summary->cursorForPosition(viewportPoint);
    if (!m_summary->document()
             ->documentLayout()
             ->blockBoundingRect(cursor.block())
             .contains(viewportPoint
                       + QPoint(m_summary->horizontalScrollBar()->value(), m_summary->verticalScrollBar()->value())))
        return {};
    return cursor.charFormat().toolTip();
}

bool AnalysisPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_summary->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_summary->viewport());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace stablematch
