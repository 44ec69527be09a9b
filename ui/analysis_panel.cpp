#include "ui/analysis_panel.h"

#include "analysis/instance_analysis.h"
#include "window/analysis_text.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace stablematch {

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

const QStringList CostColumns{AnalysisPanel::tr("men"), AnalysisPanel::tr("women"), AnalysisPanel::tr("egalitarian"),
                              AnalysisPanel::tr("sex-equality"), AnalysisPanel::tr("regret")};

} // namespace

AnalysisPanel::AnalysisPanel(QWidget* parent) : QWidget(parent)
{
    m_summary = new QTextBrowser(this);
    m_summary->setObjectName(QStringLiteral("AnalysisSummary"));
    m_summary->setFocusPolicy(Qt::ClickFocus);
    m_summary->setOpenLinks(false);
    m_costs = new QTableWidget(0, static_cast<int>(CostColumns.size()), this);
    m_costs->setObjectName(QStringLiteral("CostsTable"));
    m_costs->setHorizontalHeaderLabels(CostColumns);
    m_costs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_costs->setFocusPolicy(Qt::ClickFocus);
    m_costs->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_costs->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_costs->setToolTip(tr("The sums of the ranks each side gives its partners (1 is a first choice): men, "
                           "women, both together (egalitarian), their difference (sex-equality), and the "
                           "worst rank anyone gives their partner (regret). Smaller is better."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_summary, 3);
    layout->addWidget(m_costs, 2);
    clear();
}

void AnalysisPanel::clear()
{
    m_summary->setHtml(tr("<p>After each run, the analysis of its instance appears here: why the swap method "
                          "stopped, how many stable matchings there are, and what each matching costs.</p>"));
    m_costs->setRowCount(0);
}

void AnalysisPanel::showAnalysis(const InstanceAnalysis& analysis)
{
    const auto paragraph = [](const std::string& text) { return QStringLiteral("<p>%1</p>").arg(fromStd(text).toHtmlEscaped()); };
    QString html = QStringLiteral("<h3>%1</h3>").arg(tr("The swap method"));
    html += paragraph(swapStopText(analysis.swapMethod.run, analysis.maxSwaps));
    html += paragraph(finalMatchingText(analysis.swapMethod, analysis.n));
    html += QStringLiteral("<h3>%1</h3>").arg(tr("Gale–Shapley and the stable matchings"));
    html += paragraph(galeShapleyText(analysis.galeShapley));
    html += paragraph(stableCountText(analysis.stableMatchings));
    m_summary->setHtml(html);

    const std::vector<CostRow> rows = costRows(analysis);
    m_costs->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const CostRow& costRow = rows[static_cast<std::size_t>(row)];
        m_costs->setVerticalHeaderItem(row, new QTableWidgetItem(fromStd(costRow.name)));
        const MatchingCosts& costs = costRow.costs;
        int column = 0;
        for (const int value : {costs.men, costs.women, costs.egalitarian, costs.sexEquality, costs.regret}) {
            auto* item = new QTableWidgetItem(QString::number(value));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_costs->setItem(row, column++, item);
        }
    }
}

} // namespace stablematch
