#pragma once

#include <QWidget>

#include <cstddef>
#include <vector>

class QPushButton;
class QTableWidget;
class QTextBrowser;

namespace stablematch {

struct CostRow;
struct InstanceAnalysis;
struct PeopleNames;
class RunSession;

// The "Analysis" page: during a run what is known so far; after it, why the swap method
// stopped, where its final matching stands, how the two methods compare, how many stable
// matchings the instance has, and what each matching costs the men and the women, beside
// Gale–Shapley's and the notable stable matchings; when the people have names, both methods'
// pairs by name. Every sentence, row and column explains
// its words in a tooltip.
class AnalysisPanel final : public QWidget {
    Q_OBJECT

public:
    explicit AnalysisPanel(QWidget* parent = nullptr);

    // The analysis of the session's run once it is over. Expects it to be ready.
    void showRunEnd(const RunSession& session);
    // What is known while the session's run goes on: how far the swap method got, its cycle
    // once seen, and, once the session has them, the stable matchings and their costs.
    void showRunning(const RunSession& session);
    // Until the next run starts there is nothing to say.
    void clear();
    // The page as plain text: the sentences, then the costs table in aligned columns.
    [[nodiscard]] QString plainText() const;
    // Puts plainText on the clipboard.
    void copyText() const;
    [[nodiscard]] QPushButton& copyButton() const { return *m_copy; }

    [[nodiscard]] QTextBrowser& summary() const { return *m_summary; }
    [[nodiscard]] QTableWidget& costs() const { return *m_costs; }
    // The tooltip over a point of the summary's viewport: the definitions of the words and
    // figures of the sentence there, or nothing between sentences.
    [[nodiscard]] QString toolTipAt(QPoint viewportPoint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // With names, the final matchings' pairs are named in sentences of their own.
    void showAnalysis(const InstanceAnalysis& analysis, const PeopleNames& names);
    // The rows of costRows from index from on, each with its tooltip.
    void showCosts(const std::vector<CostRow>& rows, std::size_t from);

    QTextBrowser* m_summary;
    QTableWidget* m_costs;
    QPushButton* m_copy;
};

} // namespace stablematch
